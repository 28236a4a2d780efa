#include "game/fight/dual_object_camera.h"

float DualObjectCamera::CAMERA_WIDTH = 0;
float DualObjectCamera::CAMERA_HEIGHT = 0;
veld::Handle<DualObjectCamera> DualObjectCamera::Instance;
