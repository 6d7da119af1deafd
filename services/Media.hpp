#pragma once
#include <functional>
#include <memory>
#include <string>

namespace engine {
class RenderTexture;
class Texture;
}  // namespace engine

namespace Quib::Platform {

/// Store, review, social-page and screenshot entry points. There is no store or social app on
/// this platform: the openers do nothing (the game's own social page goes through the ads
/// facade's link opener instead).
class Media {
 public:
  /// The preference that records that the review was offered once.
  static constexpr const char* kReviewKey = "media.review";

  /// Reads the application ids, then opens nothing.
  static void OpenStore();
  static void OpenStore(const std::string& id, const std::string& bundle) {}
  static void OpenMail() {}
  static void OpenLink(const std::string& id) {}
  static void OpenApplication(const std::string& id, const std::string& bundle) {}
  static void OpenTwitter(const std::string& id, const std::string& name) {}
  static void OpenFacebook(const std::string& id) {}
  static void OpenInstagram(const std::string& id) {}
  static void OpenYoutube(const std::string& id) {}
  static void ChangeIcon(const std::string& id) {}
  static void SaveScreenshot() {}
  static void OpenTwitter() {}
  static void OpenFacebook() {}
  static void OpenInstagram() {}
  static void OpenYoutube() {}
  static void OpenPublisherTwitter() {}
  static void OpenPublisherFacebook() {}
  static void OpenPublisherInstagram() {}
  static void OpenPublisherYoutube() {}

  /// The first call records (and saves) that the review was offered; later calls go to the store.
  static void OpenReview();
  /// How often OpenStore ran in this process (tests).
  static int storeOpenCount();

  /// Runs the three steps, then copies the target's rectangle at (x, y) into the reused buffer.
  static void MakeScreenshot(engine::RenderTexture* texture, const std::function<void()>& onPrepare,
                             const std::function<void()>& onRender, const std::function<void()>& onFinish,
                             float x, float y);
  static std::shared_ptr<engine::Texture> screenshotBuffer;
};

}  // namespace Quib::Platform
