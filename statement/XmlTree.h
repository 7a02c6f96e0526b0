#pragma once

#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <initializer_list>
#include <vector>

// One element of an XML document with everything inside it, by local name,
// for readers that take a document a part at a time: small enough to look
// through by path, and gone once that part is read.
namespace cashvane {

struct XmlNode {
    QString name; // the local name, without its namespace
    QString text; // the element's own text, its children's left out
    QString currency; // the Ccy attribute, which ISO 20022 amounts carry
    qint64 line = 0;
    std::vector<XmlNode> children;

    // The first element down `path`, or none.
    const XmlNode* find(std::initializer_list<QStringView> path) const;
    // The text of the first element down `path`, trimmed; empty where none.
    QString textAt(std::initializer_list<QStringView> path) const;
    // Every child named `name`.
    std::vector<const XmlNode*> all(QStringView name) const;
};

// The element `reader` has just started, read to its end. On an XML error
// the reader holds it and the node is incomplete.
XmlNode readXmlNode(QXmlStreamReader& reader, int depth = 0);

} // namespace cashvane
