#pragma once
#include <memory>

#include "engine/core/Math.hpp"

namespace engine {
struct Sprite;
class Texture;
}  // namespace engine

namespace Quib::Application::Content {

/// The interface's own flat art, drawn in code with soft edges: shapes are white (tinted by
/// the image colour) unless they carry colours of their own. Each is made once and shared.
class UiArt {
 public:
  using SpritePtr = std::shared_ptr<engine::Sprite>;

  /// A rounded rectangle of w x h pixels with corner radius r.
  static SpritePtr RoundRect(int w, int h, int r);
  static SpritePtr Circle(int diameter);
  /// A ring of the given outer diameter and thickness (the revive count-down).
  static SpritePtr Ring(int diameter, int thickness);
  /// A soft round glow, opaque in the middle and fading out.
  static SpritePtr Glow(int diameter);

  // Icons, 128 x 128.
  static SpritePtr Coin();
  static SpritePtr Heart();
  static SpritePtr Lock();
  static SpritePtr Play();
  static SpritePtr Bag();
  static SpritePtr Back();
  static SpritePtr Video();
  static SpritePtr Star();
  static SpritePtr Check();
  static SpritePtr Gear();
  /// Sound, music and vibration icons; crossed out when off.
  static SpritePtr Speaker(bool on);
  static SpritePtr Note(bool on);
  static SpritePtr Vibrate(bool on);
  /// An on/off switch, 150 x 80, in its own colours (green knob right, grey knob left).
  static SpritePtr Switch(bool on);
  /// The icon of promoted game `index` (0 to 3), 160 x 160.
  static SpritePtr GameIcon(int index);
  /// A pile of `coins` coins (1 to 7), 256 x 256: the check-in day pictures.
  static SpritePtr CoinPile(int coins);

  /// The flat picture of store ball `index` (160 x 160) and the texture its 3D ball wears.
  static SpritePtr BallPicture(int index);
  static std::shared_ptr<engine::Texture> BallBody(int index);
  /// The two colours of ball `index`.
  static engine::Color BallColor(int index, int which);
};

}  // namespace Quib::Application::Content
