#pragma once
// Kept for callers that still include it from here.
#include "shell/IslemIlerleme.h"
