#pragma once

#include <functional>

#include "platform/net/HttpResult.h"

namespace QVNetWork {

// Told of a finished request: its status, error text, address and answer body.
using WebCallback = std::function<void(const platform::HttpResult& request)>;

}  // namespace QVNetWork
