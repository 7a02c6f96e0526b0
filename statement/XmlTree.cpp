/*
 * Reads one XML element and everything under it from a QXmlStreamReader into a small tree, then
 * looks things up in it by paths of local names. readXmlNode recurses once per child element and
 * stops past a fixed depth. find, textAt and all look only at direct children at each step.
 */
#include "XmlTree.h"

namespace cashvane {

const XmlNode* XmlNode::find(std::initializer_list<QStringView> path) const
{
    const XmlNode* node = this;
    for (QStringView step : path) {
        const auto child = std::find_if(node->children.begin(), node->children.end(),
            [step](const XmlNode& c) { return c.name == step; });
        if (child == node->children.end())
            return nullptr;
        // Each step follows the first child with the step's name; a later sibling with the same
        // name is never tried.
        node = &*child;
    }
    return node;
}

QString XmlNode::textAt(std::initializer_list<QStringView> path) const
{
    const XmlNode* node = find(path);
    return node ? node->text.simplified() : QString();
}

std::vector<const XmlNode*> XmlNode::all(QStringView wanted) const
{
    std::vector<const XmlNode*> found;
    for (const XmlNode& child : children) {
        if (child.name == wanted)
            found.push_back(&child);
    }
    return found;
}

XmlNode readXmlNode(QXmlStreamReader& reader, int depth)
{
    // ISO 20022 nests a dozen levels; a file nested far deeper is no
    // statement, and must not exhaust the stack.
    constexpr int kDeepest = 64;
    if (depth > kDeepest) {
        reader.raiseError(QStringLiteral("elements nested too deeply"));
        return {};
    }
    XmlNode node;
    node.name = reader.name().toString();
    // Read now, while the reader still stands on this start element; the loop below moves it on.
    node.currency = reader.attributes().value(QStringLiteral("Ccy")).toString();
    node.line = reader.lineNumber();
    while (!reader.atEnd() && !reader.hasError()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            node.children.push_back(readXmlNode(reader, depth + 1));
            break;
        case QXmlStreamReader::Characters:
            // Text can arrive in several Characters tokens, for example around a child, so it is
            // appended. A child's own text goes into the child's node.
            node.text += reader.text();
            break;
        case QXmlStreamReader::EndElement:
            return node;
        default:
            break;
        }
    }
    // Reached when input ends or an error is raised, including a depth error set by a child; the
    // node is returned as far as it got.
    return node;
}

} // namespace cashvane
