/*
 * Drops the opaque material of a geometry node; null and other node types come back untouched.
 */
#include "fading_material.h"

#include <QSGGeometryNode>

namespace korvane {

QSGNode* drawWithFadingMaterialOnly(QSGNode* node) {
    if (node != nullptr && node->type() == QSGNode::GeometryNodeType) {
        auto* geometryNode = static_cast<QSGGeometryNode*>(node);
        if (geometryNode->opaqueMaterial() != nullptr) {
            geometryNode->setOpaqueMaterial(nullptr);
        }
    }
    return node;
}

}  // namespace korvane
