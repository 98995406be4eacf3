#pragma once
#include <vector>

#include "lib/Alpha.h"
