#pragma once

namespace block {

/// Makes known the tournament scene "BlockBuilder", and "BlockBuilderMenu", which offers every mode
/// without a session.
void Register();

}  // namespace block
