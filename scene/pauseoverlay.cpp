#include "pauseoverlay.h"
