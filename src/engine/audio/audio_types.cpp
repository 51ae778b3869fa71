#include "engine/audio/audio_types.h"

#include "engine/audio/audio_source.h"

namespace Engine {

TypeList AudioTypes() { return Types<AudioClip, AudioListener, AudioSource>(); }

}  // namespace Engine
