// A node's pose. World poses are worked out from the chain of parents on demand: chains are short.
#include "engine/scene/node.h"

namespace engine {
namespace {

/// A turn as it looks through a scale that may mirror some axes.
Quat Mirrored(Quat turn, Vec3 scale) {
    const Vec3 sign = glm::mix(Vec3(1), Vec3(-1), glm::lessThan(scale, Vec3(0)));
    return Quat(turn.w, turn.x * sign.y * sign.z, turn.y * sign.x * sign.z, turn.z * sign.x * sign.y);
}

/// Its signs tell which axes are mirrored, all told, for the children of a node.
Vec3 ScaleDownTo(Ref<Node> node) {
    return node ? ScaleDownTo(node->Parent()) * node->LocalScale() : Vec3(1);
}

}  // namespace

Mat4 Node::LocalMatrix() const {
    Mat4 matrix = glm::mat4_cast(Settled().localRotation);
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= localScale[axis];
    matrix[3] = Vec4(localPosition, 1);
    return matrix;
}

Mat4 Node::WorldMatrix() const {
    return parent ? parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

void Node::SetWorldMatrix(const Mat4& world) {
    const Mat4 local = parent ? glm::inverse(parent->WorldMatrix()) * world : world;
    glm::mat3 axes(local);
    const float determinant = glm::determinant(axes);
    // Under a parent scaled to nothing there is no pose to keep.
    if (!std::isnormal(determinant)) return;
    localScale = {glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])};
    if (determinant < 0) localScale.x = -localScale.x;
    for (int axis = 0; axis < 3; ++axis) axes[axis] /= localScale[axis];
    localRotation = glm::normalize(glm::quat_cast(axes));
    localPosition = local[3];
}

Vec3 Node::TransformPoint(Vec3 local) const {
    const Vec3 inParent = Settled().localPosition + localRotation * (localScale * local);
    return parent ? parent->TransformPoint(inParent) : inParent;
}

Vec3 Node::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    return glm::conjugate(Settled().localRotation) * (inParent - localPosition) / localScale;
}

Vec3 Node::Position() const {
    return parent ? parent->TransformPoint(LocalPosition()) : LocalPosition();
}

void Node::SetPosition(Vec3 position) {
    localPosition = parent ? parent->InverseTransformPoint(position) : position;
}

Quat Node::Rotation() const {
    return parent ? parent->Rotation() * Mirrored(LocalRotation(), ScaleDownTo(parent)) : LocalRotation();
}

void Node::SetRotation(Quat rotation) {
    localRotation =
        parent ? Mirrored(glm::conjugate(parent->Rotation()) * rotation, ScaleDownTo(parent)) : rotation;
}

void Node::SetPose(Vec3 position, Vec3 eulerDegrees) {
    SetPosition(position);
    SetRotation(Euler(eulerDegrees));
}

void Node::LookAt(Vec3 point) {
    const Vec3 direction = Normalized(point - Position());
    if (direction != Vec3(0)) SetRotation(LookRotation(direction));
}

}  // namespace engine
