// Fixed values of the device: its maker's code and the codes that the module compares
// current values with.
#pragma once

// The maker's own entry in the manufacturer identification list.
inline constexpr int kOwnManufacturerCode = 17;

// Access codes of the unlock parameter parOperationCode. Conditions compare the entered
// code for equality only; any value that is none of these counts as locked.
inline constexpr int kAccessCustomerCode = 8461;         // customer level, the parameter's default
inline constexpr int kAccessDebugUnlockCode = 21746;     // debug unlock
inline constexpr int kAccessServiceViewOnlyCode = 30952; // service level, view only
inline constexpr int kAccessServiceCode = 41736;         // service level
inline constexpr int kAccessWhgCode = 52917;             // WHG
inline constexpr int kAccessHardLockCode = 52918;        // hard lock

// The codes that grant write access to the user parameters, in the order they are tested.
inline constexpr int kWriteAccessCodes[] = {kAccessCustomerCode, kAccessServiceCode, kAccessDebugUnlockCode};

// True when the code grants write access. `code()` is asked anew for every comparison, so a
// caller that reads the unlock parameter for each test reads it once, twice or three times,
// up to the first code that matches.
template <typename Code>
constexpr bool GrantsWriteAccess(Code code) {
    for (int granting : kWriteAccessCodes)
        if (code() == granting) return true;
    return false;
}
