/*
 * Brings the shared pool types into qo::ludo, ObjectPools as ObjectPool.
 */
#pragma once

#include "framework/pool/object_pools.h"

namespace qo::ludo {

using VTools::ObjectPool::IPool;

template <class T>
using ObjectPool = VTools::ObjectPool::ObjectPools<T>;

}  // namespace qo::ludo
