// The engine's classes by name, for headers that only hold a Ref to them.
#pragma once

#include <memory>

#include "base/ref.h"

namespace engine {

using namespace base;

class Node;
class Component;

class Animator;
class AudioSource;
class Body;
class Camera;
class Collider;
class LineRenderer;
class MeshRenderer;
class ParticleSystem;
class SpriteRenderer;
class TrailRenderer;
class Trigger;
class WorldText;

class Button;
class Image;
class InputField;
class ScrollView;
class Slider;
class Text;
class Toggle;
class ToggleGroup;
class Transition;
class Widget;

class AudioClip;
class Texture;
using AudioClipPtr = std::shared_ptr<const AudioClip>;
using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
