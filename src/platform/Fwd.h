/*
 * Declares types without defining them, which is enough to name them in pointers, references and
 * signatures. Code that calls their members or needs their size must include the full definitions.
 */
#pragma once

/// The platform's classes by name, for headers that only hold handles to them.
namespace platform {

class Component;
class Object;
class Scene;

class Body;
class BoxCollider;
class CapsuleCollider;
class Collider;
class Joint;
class MeshCollider;
class SphereCollider;
// Keep `struct` or `class` the same as in the definition: a mismatch is legal, but some compilers
// warn, and MSVC encodes the difference in linker names.
struct Contact;
struct RayHit;

class CarCamera;
class CarCameraSettings;
class CarDrive;
class SkidMarks;
class WheelCollider;

class NavAgent;
class NavObstacle;

class Animator;

class Camera;
class Flare;
class Light;
class LineRenderer;
class MeshRenderer;
class ParticleSystem;
class Renderer;
class SkinnedMeshRenderer;
class SpriteRenderer;
class TrailRenderer;
struct Material;
struct Mesh;
struct Sprite;
struct Texture;

class Button;
class Canvas;
class Dropdown;
class Graphic;
class Image;
class Panel;
class PointerListener;
class ScreenButton;
class ScreenPad;
class ScreenStick;
class ScrollView;
class Slider;
class Text;
class UiGroup;
class UiMask;
class UiRect;

class SoundListener;
class SoundSource;
struct SoundClip;

}  // namespace platform
