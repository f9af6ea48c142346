#pragma once

/// Makes the device vibrate once, while the player has vibration on.
class HapticManager {
public:
    /// What the caller means; the device has one vibration for all three.
    enum class Type { Light, Medium, Heavy };
    using enum Type;

    static void Play(Type type);
};
