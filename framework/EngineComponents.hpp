#pragma once
// The engine components the framework's sources act on, in one place.
#include "engine/core/GameObject.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/Renderable.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

#include "engine/physics/Rigidbody.hpp"
#include "framework/TextMeshAccess.hpp"
