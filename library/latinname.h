// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef LATINNAME_H
#define LATINNAME_H

// The name fields of the data file hold Latin-1 only. A name with other
// characters is written in a Latin form (ICU's "Any-Latin; Latin-ASCII":
// "小军鼓" becomes "xiao jun gu"), cut to the length names of its kind may
// have, so that what the user is told is what the file holds.

#include <QString>

namespace latinname {

enum class Field { Sound, Song, Kit };

// 16 for sounds, 10 for songs (without a ".mid" ending), 13 for kits.
int maxLength(Field field);

bool fitsLatin1(const QString &name);

// The name as it is written: unchanged when it fits Latin-1, else its Latin
// form cut to the field's length; a song keeps its ".mid" ending.
QString writtenName(const QString &name, Field field);

} // namespace latinname

#endif // LATINNAME_H
