# How the build spends less time reading the same headers.
#
# Measured on a Release build (ninja -t deps over every object): QString
# reached 180 of 205 files, <functional> 201, QImage 84, gtest.h 74, a widget
# header 52 and nlohmann/json.hpp 18, and reading the headers took more than
# half of a typical test file's compile. So each larger target reads them once,
# from a precompiled header, and its files are compiled in batches (a unity
# build), which also instantiates the same GoogleTest and JSON templates once
# a batch instead of once a file.
#
# Both are CMake's own switches, left to the person who builds:
#   -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON   no precompiled headers
#   -DCMAKE_UNITY_BUILD=OFF                 one file at a time
if(NOT DEFINED CMAKE_UNITY_BUILD)
    set(CMAKE_UNITY_BUILD ON)
endif()
# CMake's own batches of 8 files: a change to one file recompiles its batch,
# which keeps the edit-test loop short, and 8 built faster than 6 here.

# The headers of each layer, chosen from the counts above. A target takes only
# the layers whose libraries it links, so no header is offered to a target
# that could not include it.
set(CASHVANE_HEADERS_core
    <algorithm> <array> <cstdint> <functional> <map> <memory> <optional> <string>
    <vector>
    <QByteArray> <QDateTime> <QDir> <QFile> <QFileInfo> <QRegularExpression>
    <QString> <QStringList>)
set(CASHVANE_HEADERS_json <nlohmann/json.hpp>)
set(CASHVANE_HEADERS_gui <QColor> <QImage> <QTextDocument>)
set(CASHVANE_HEADERS_widgets
    <QApplication> <QComboBox> <QDialog> <QLabel> <QLineEdit> <QPushButton>
    <QTableWidget> <QWidget>)
set(CASHVANE_HEADERS_test <gtest/gtest.h> <QTemporaryDir>)

# cashvane_precompiled_headers(TARGET LAYER...)
# LAYER is core, json, gui, widgets or test. Only targets of several files
# gain: for a target of one batch, building the header costs what it saves.
function(cashvane_precompiled_headers target)
    set(headers "")
    foreach(layer IN LISTS ARGN)
        if(NOT DEFINED CASHVANE_HEADERS_${layer})
            message(FATAL_ERROR "cashvane_precompiled_headers: no layer named ${layer}")
        endif()
        list(APPEND headers ${CASHVANE_HEADERS_${layer}})
    endforeach()
    target_precompile_headers(${target} PRIVATE ${headers})
endfunction()
