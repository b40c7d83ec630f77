/*
 * Groups text, an object reference, a vector, a colour and a list that starts as 2, 43, 12.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

// A plain record for serialisation tests.
struct TestClass {
    std::string myString;
    platform::Ref<platform::GameObject> go;
    std::string go_id;
    platform::Vector3 somePosition;
    platform::Color color;
    std::vector<int> myArray{2, 43, 12};
};
