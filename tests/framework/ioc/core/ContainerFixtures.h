#pragma once
// The container's test tables are shared by every room that configures the container core: they live in
// tests/shared/ioc/ (see ContainerFixtures.h there).

#include "tests/shared/ioc/ContainerFixtures.h"
