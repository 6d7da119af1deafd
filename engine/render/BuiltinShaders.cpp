// The engine's own shaders. Each body compiles under "#version 330 core" and "#version 300 es".
#include <map>
#include <memory>
#include <string>

#include "engine/render/Shader.hpp"

namespace engine {
namespace {

// World vertex stage shared by the lit and unlit shaders: the curved-world bend in view space.
const char* kWorldVertexCommon = R"(precision highp float;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uView;
uniform mat4 uProj;
uniform mat4 uNormalMatrix;
uniform float _Curvature_x;
uniform float _Curvature_y;
out vec2 vUv;
out vec4 vColor;
out vec3 vNormal;
out vec3 vViewPos;
out float vDepth;
void main() {
  vec4 viewPos = uView * uModel * vec4(aPosition, 1.0);
  vViewPos = viewPos.xyz;
  // Bend grows with the square of the distance ahead; nothing behind the camera moves.
  float ahead = max(-viewPos.z, 0.0);
  float bend = ahead * ahead * 0.001;
  viewPos.x += _Curvature_x * bend;
  viewPos.y += _Curvature_y * bend;
  gl_Position = uProj * viewPos;
  vUv = aUv;
  vColor = aColor;
  vNormal = (uNormalMatrix * vec4(aNormal, 0.0)).xyz;
  vDepth = -viewPos.z;
}
)";

// Blends a colour towards the fog by its distance ahead. The factor is 1 at the start distance or
// nearer and 0 at the end distance or beyond: with start 20, end 60 and depth 30 it is (60 - 30) /
// 40 = 0.75, so a quarter of the result is fog. The max() avoids a division by zero when start
// equals end, and uFog.z at 0 hands the colour back unchanged. The text is pasted between a
// fragment's declarations and its main(), because GLSL needs a function declared before its use;
// the lit shader's rim also reads the uFogColor declared here.
const char* kFogFunction = R"(
uniform vec4 uFogColor;
uniform vec4 uFog;  // start, end, on (0 or 1)
vec3 ApplyFog(vec3 c, float depth) {
  float f = clamp((uFog.y - depth) / max(uFog.y - uFog.x, 0.0001), 0.0, 1.0);
  return mix(c, mix(uFogColor.rgb, c, f), uFog.z);
}
)";

// Materials may set "_Gloss" (0 to 1: a highlight that tightens as it grows) and "_Rim" (a
// fresnel edge in the sky's colour); unset, both are 0 and the surface stays matte.
const std::string kLitFragment = std::string(R"(precision highp float;
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _Gloss;
uniform float _Rim;
uniform mat4 uView;
uniform vec3 uLightDir;
uniform vec4 uLightColor;
uniform vec4 uAmbient;
in vec2 vUv;
in vec4 vColor;
in vec3 vNormal;
in vec3 vViewPos;
in float vDepth;
layout(location = 0) out vec4 fragColor;
)") + kFogFunction + R"(
void main() {
  vec4 c = texture(_MainTex, vUv) * _Color * vColor;
  vec3 n = normalize(vNormal);
  float diffuse = max(dot(n, -uLightDir), 0.0);
  // Hemisphere ambient: more sky from above than bounce from below, so tops read brighter
  // than walls and a ball's underside grounds it.
  float hemi = mix(0.78, 1.12, n.y * 0.5 + 0.5);
  vec3 lit = c.rgb * (uAmbient.rgb * hemi + uLightColor.rgb * diffuse);
  if (_Gloss > 0.0 || _Rim > 0.0) {
    mat3 toView = mat3(uView);
    vec3 vn = normalize(toView * n);
    vec3 v = normalize(-vViewPos);
    vec3 h = normalize(toView * -uLightDir + v);
    lit += uLightColor.rgb * pow(max(dot(vn, h), 0.0), 12.0 + 68.0 * _Gloss) * _Gloss;
    float edge = 1.0 - max(dot(vn, v), 0.0);
    lit += mix(uLightColor.rgb, uFogColor.rgb, 0.6) * (edge * edge * edge) * _Rim;
  }
  fragColor = vec4(ApplyFog(lit, vDepth), c.a);
}
)";

// The output alpha is the product of texture, material and vertex alpha, and fog touches only rgb:
// 0.5 * 0.5 * 1 stays 0.25 at whatever depth. The depth comes from the view-space z, which the
// world bend leaves alone, so curving the world does not change how foggy a point is.
const std::string kUnlitFragment = std::string(R"(precision highp float;
uniform sampler2D _MainTex;
uniform vec4 _Color;
in vec2 vUv;
in vec4 vColor;
in vec3 vNormal;
in float vDepth;
layout(location = 0) out vec4 fragColor;
)") + kFogFunction + R"(
void main() {
  vec4 c = texture(_MainTex, vUv) * _Color * vColor;
  fragColor = vec4(ApplyFog(c.rgb, vDepth), c.a);
}
)";

// World labels: unlit, and faded out between "_FadeStart" and "_FadeEnd" units ahead, so far
// labels do not pile up at the horizon (no fade while _FadeEnd <= _FadeStart); likewise faded
// in between "_NearHide" and "_NearShow", so a label passing the camera does not fill the view.
const std::string kLabelFragment = std::string(R"(precision highp float;
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _FadeStart;
uniform float _FadeEnd;
uniform float _NearHide;
uniform float _NearShow;
in vec2 vUv;
in vec4 vColor;
in vec3 vNormal;
in float vDepth;
layout(location = 0) out vec4 fragColor;
)") + kFogFunction + R"(
void main() {
  vec4 c = texture(_MainTex, vUv) * _Color * vColor;
  float fade = _FadeEnd > _FadeStart ? 1.0 - smoothstep(_FadeStart, _FadeEnd, vDepth) : 1.0;
  if (_NearShow > _NearHide) fade *= smoothstep(_NearHide, _NearShow, vDepth);
  fragColor = vec4(ApplyFog(c.rgb, vDepth), c.a * fade);
}
)";

// There is no model matrix, so vertices must arrive already in the space uProj expects. The
// attribute slots match the world stage's, with slot 1 (the normal) left out. All vertices share z
// 0, so under an orthographic uProj depth cannot tell overlapping elements apart.
const char* kUiVertex = R"(precision highp float;
layout(location = 0) in vec2 aPosition;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uProj;
out vec2 vUv;
out vec4 vColor;
void main() {
  gl_Position = uProj * vec4(aPosition, 0.0, 1.0);
  vUv = aUv;
  vColor = aColor;
}
)";

// No _Color uniform here: a tint has to come in through the vertex colours. This suits the font
// atlas, whose texels are white with coverage in alpha, so a texel of coverage 0.5 under a vertex
// alpha of 0.5 gives the vertex's rgb at alpha 0.25.
const char* kUiFragment = R"(precision highp float;
uniform sampler2D _MainTex;
in vec2 vUv;
in vec4 vColor;
layout(location = 0) out vec4 fragColor;
void main() {
  fragColor = texture(_MainTex, vUv) * vColor;
}
)";

// The tint is applied before the grey is taken, so a coloured tint changes brightness but leaves
// no hue. The weights add up to 1, which keeps white at 1 and greys as they were, while pure red
// drops to 0.299.
const char* kUiGrayFragment = R"(precision highp float;
uniform sampler2D _MainTex;
in vec2 vUv;
in vec4 vColor;
layout(location = 0) out vec4 fragColor;
void main() {
  vec4 c = texture(_MainTex, vUv) * vColor;
  float l = dot(c.rgb, vec3(0.299, 0.587, 0.114));
  fragColor = vec4(l, l, l, c.a);
}
)";

// Full-screen passes: a quad in clip space with uvs.
const char* kBlitVertex = R"(precision highp float;
layout(location = 0) in vec2 aPosition;
layout(location = 2) in vec2 aUv;
out vec2 vUv;
void main() {
  gl_Position = vec4(aPosition, 0.0, 1.0);
  vUv = aUv;
}
)";

// Copies the source texel as it is, alpha included, with no tint or fog.
const char* kBlitFragment = R"(precision highp float;
uniform sampler2D _MainTex;
in vec2 vUv;
layout(location = 0) out vec4 fragColor;
void main() {
  fragColor = texture(_MainTex, vUv);
}
)";

// Mixes each pixel with its own grey by intensity: 0 returns the source and 1 the full grey. At
// 0.5, pure red has a grey of 0.299 and becomes about (0.65, 0.15, 0.15). The clamp keeps values
// outside 0 to 1 from overshooting either end.
const char* kGrayscaleFragment = R"(precision highp float;
uniform sampler2D _MainTex;
uniform float intensity;
in vec2 vUv;
layout(location = 0) out vec4 fragColor;
void main() {
  vec4 c = texture(_MainTex, vUv);
  float l = dot(c.rgb, vec3(0.299, 0.587, 0.114));
  fragColor = vec4(mix(c.rgb, vec3(l), clamp(intensity, 0.0, 1.0)), c.a);
}
)";

// Box blur over (2r+1)^2 taps, r = radius (at most 4), taps spaced by the steps in texels.
const char* kBlurFragment = R"(precision highp float;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform float horizontalStep;
uniform float verticalStep;
uniform float radius;
in vec2 vUv;
layout(location = 0) out vec4 fragColor;
void main() {
  int r = int(clamp(floor(radius + 0.5), 0.0, 4.0));
  vec2 step = vec2(horizontalStep, verticalStep) * _MainTex_TexelSize.xy;
  vec4 sum = vec4(0.0);
  float n = 0.0;
  for (int y = -4; y <= 4; ++y) {
    for (int x = -4; x <= 4; ++x) {
      if (abs(x) > r || abs(y) > r) continue;
      sum += texture(_MainTex, vUv + step * vec2(float(x), float(y)));
      n += 1.0;
    }
  }
  fragColor = sum / n;
}
)";

// Pass 0: source plus the blurred bright parts.
const char* kBloomComposite = R"(precision highp float;
uniform sampler2D _MainTex;
uniform sampler2D _Bloom;
in vec2 vUv;
layout(location = 0) out vec4 fragColor;
void main() {
  vec4 c = texture(_MainTex, vUv);
  fragColor = vec4(c.rgb + texture(_Bloom, vUv).rgb, c.a);
}
)";

// Pass 1: four taps averaged (the downsample), then what lies above the threshold, scaled.
const char* kBloomBright = R"(precision highp float;
uniform sampler2D _MainTex;
uniform vec4 _Parameter;  // unused, unused, threshold, intensity / (1 - threshold)
uniform vec4 _OffsetsA;
uniform vec4 _OffsetsB;
in vec2 vUv;
layout(location = 0) out vec4 fragColor;
void main() {
  vec4 c = texture(_MainTex, vUv + _OffsetsA.xy) + texture(_MainTex, vUv + _OffsetsA.zw)
         + texture(_MainTex, vUv + _OffsetsB.xy) + texture(_MainTex, vUv + _OffsetsB.zw);
  c *= 0.25;
  fragColor = vec4(max(c.rgb - vec3(_Parameter.z), vec3(0.0)) * _Parameter.w, 1.0);
}
)";

// Pass 2: five taps along the offsets (a one-dimensional blur).
const char* kBloomBlur = R"(precision highp float;
uniform sampler2D _MainTex;
uniform vec4 _OffsetsA;
uniform vec4 _OffsetsB;
in vec2 vUv;
layout(location = 0) out vec4 fragColor;
void main() {
  vec4 c = texture(_MainTex, vUv) * 0.2941;
  c += texture(_MainTex, vUv + _OffsetsA.xy) * 0.1176;
  c += texture(_MainTex, vUv + _OffsetsA.zw) * 0.1176;
  c += texture(_MainTex, vUv + _OffsetsB.xy) * 0.2353;
  c += texture(_MainTex, vUv + _OffsetsB.zw) * 0.2353;
  fragColor = c;
}
)";

// The name serves twice, as the map key and as the name given to the shader itself, so the two
// cannot drift apart.
void Add(std::map<std::string, std::unique_ptr<Shader>>& into, const std::string& name,
         std::vector<ShaderPass> passes) {
  // An entry already under this name is replaced and its Shader destroyed, so raw pointers to the
  // old one must not be kept across a second registration.
  into[name] = std::make_unique<Shader>(name, std::move(passes));
}

}  // namespace

// The map owns the shaders, and the strings are the names to look them up by. The fragments built
// by joining strings are constructed during static initialisation, so call this once main() has
// started and not from another file's static initialiser.
void RegisterBuiltinShaders(std::map<std::string, std::unique_ptr<Shader>>& into) {
  // In each pair the vertex stage comes first, and its outputs must match the fragment's inputs by
  // name and type. The ambient factor here runs from 0.78 for a normal pointing down through 0.95
  // for a wall to 1.12 for one pointing up; a _Gloss of 0.5 gives a highlight exponent of 12 + 34
  // = 46.
  Add(into, "Quib/Lit", {{kWorldVertexCommon, kLitFragment}});
  Add(into, "Quib/Unlit", {{kWorldVertexCommon, kUnlitFragment}});
  // With _FadeStart 20 and _FadeEnd 40, a label 30 ahead is drawn at half its alpha and one at 40
  // or more is invisible. The near and far fades multiply, so either can hide a label alone.
  Add(into, "Quib/Label", {{kWorldVertexCommon, kLabelFragment}});
  Add(into, "Quib/UI", {{kUiVertex, kUiFragment}});
  // Shares the vertex stage of "Quib/UI" and takes the same inputs, so the same mesh can be drawn
  // with either one.
  Add(into, "Shaders/M_ImageGray", {{kUiVertex, kUiGrayFragment}});
  Add(into, "Quib/Blit", {{kBlitVertex, kBlitFragment}});
  Add(into, "Quib/PostProcessing/Grayscale", {{kBlitVertex, kGrayscaleFragment}});
  // The radius is rounded: 1.4 becomes 1 and averages 9 taps, while 0 leaves the centre tap alone,
  // a plain copy.
  Add(into, "Quib/PostProcessing/Blur", {{kBlitVertex, kBlurFragment}});
  // A pass's place in this list is its number, not its turn to run. Pass 0 samples _Bloom, so the
  // passes that fill that texture have to run before it. Reordering the list changes which pass a
  // given number selects.
  Add(into, "Quib/PostProcessing/Bloom",
      {{kBlitVertex, kBloomComposite}, {kBlitVertex, kBloomBright}, {kBlitVertex, kBloomBlur}});
}

}  // namespace engine
