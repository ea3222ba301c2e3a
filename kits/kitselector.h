// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KITSELECTOR_H
#define KITSELECTOR_H

// Which kit the pad board shows: a preset kit or a user kit, by its index in
// its group, or none. The one-byte form (bit 7 = user kit, bits 0-6 = index,
// 255 = none) is only for what is stored or carried as bytes: the workspace
// file and the pad drag payload.

#include <QtGlobal>

class KitSelector
{
public:
    enum class Group : quint8 { None, Preset, User };

    constexpr KitSelector() = default; // none
    static constexpr KitSelector none() { return KitSelector(); }
    static constexpr KitSelector preset(int index) { return KitSelector(Group::Preset, index); }
    static constexpr KitSelector user(int index) { return KitSelector(Group::User, index); }
    static constexpr KitSelector of(bool isUser, int index)
    {
        return isUser ? user(index) : preset(index);
    }

    // The stored byte and back. 255 is none, as is user kit 127 (whose byte
    // would be 255 too).
    static constexpr KitSelector fromByte(quint8 byte)
    {
        return byte == kNoneByte ? none() : of((byte & kUserByteBit) != 0, byte & kIndexMask);
    }
    constexpr quint8 toByte() const
    {
        return m_group == Group::None
            ? kNoneByte
            : quint8((m_group == Group::User ? kUserByteBit : 0) | (m_index & kIndexMask));
    }

    constexpr bool isNone() const { return m_group == Group::None; }
    constexpr bool isUser() const { return m_group == Group::User; }
    constexpr bool isPreset() const { return m_group == Group::Preset; }
    constexpr Group group() const { return m_group; }
    // The index in the kit's group (0 for none).
    constexpr int index() const { return m_index; }

    constexpr bool operator==(const KitSelector &o) const
    {
        return m_group == o.m_group && m_index == o.m_index;
    }
    constexpr bool operator!=(const KitSelector &o) const { return !(*this == o); }

private:
    static constexpr quint8 kNoneByte = 255;
    static constexpr quint8 kUserByteBit = 0x80;
    static constexpr quint8 kIndexMask = 0x7F;

    constexpr KitSelector(Group group, int index) : m_group(group), m_index(index) {}

    Group m_group = Group::None;
    int m_index = 0;
};

#endif // KITSELECTOR_H
