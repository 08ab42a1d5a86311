#pragma once

#include "expr/OCollection.h"
#include "expr/SortedCollection.h"
