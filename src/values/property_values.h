// The fixed forms in which the story's routines read and write properties through
// GProperty and WriteGProperty: an object's property, and a property of a scene.
#pragma once

#include <cstdint>

#include "runtime/process.h"

// GProperty of the object kind, reporting a problem when o may not have p.
int32_t qv_object_gproperty(qv_process* proc, int32_t o, int32_t p);
// WriteGProperty of the object kind.
int32_t qv_write_object_gproperty(qv_process* proc, int32_t o, int32_t p, int32_t v);
// WriteGProperty of the scene kind.
int32_t qv_write_scene_gproperty(qv_process* proc, int32_t scene, int32_t p, int32_t v);
