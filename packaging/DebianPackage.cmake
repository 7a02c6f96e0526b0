# `cpack -G DEB` in the build folder makes cashvane_VERSION_ARCH.deb from the
# install rules above. The dependencies come from dpkg-shlibdeps, which reads
# the libraries the executables link.
if(PROJECT_VERSION_PATCH STREQUAL "")
    set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION}.0)
else()
    set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
endif()
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME cashvane)
set(CPACK_PACKAGE_VENDOR Orbelin)
set(CPACK_PACKAGE_CONTACT "Orbelin Cashvane developers <cashvane@orbelin.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "cash planner for income, expenses and bank balances")
set(CPACK_PACKAGE_DESCRIPTION
"Orbelin Cashvane keeps a profile of recurring income sources, expenses and
bank accounts, and after every change works out summary estimates per
period, a banking overview, a 52-week cashflow projection, an expenses pie
chart and a quick report. Profiles are kept as session files (*.cfp).

The package holds the desktop program cashvane and the command-line tool
cashvane-cli, which writes a session file's figures as JSON, CSV, RTF, PDF
or PNG.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://orbelin.example/cashvane/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Not a linked library, but the window's fixed layout and the chart are
# measured in "Arial", which fontconfig maps to Liberation Sans.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation)

include(CPack)
