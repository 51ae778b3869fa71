// The ids of shader properties, each named after the property and its kind.
#pragma once

#include "engine/render/render_pipeline.h"

namespace Game::ShaderC {

inline const int MainTex_Texture = Engine::Shader::PropertyToId("_MainTex");
inline const int Color_Color = Engine::Shader::PropertyToId("_Color");
inline const int EmissionColor_Color = Engine::Shader::PropertyToId("_EmissionColor");
inline const int OutlineWidth_Range = Engine::Shader::PropertyToId("_OutlineWidth");
inline const int AlphaCutoff_Range = Engine::Shader::PropertyToId("_AlphaCutoff");

}  // namespace Game::ShaderC
