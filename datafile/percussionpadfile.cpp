// Placeholder until the data-file format lands.
#include "datafile/percussionpadfile.h"

#include <QFile>

percussionpadfile::percussionpadfile() {}
percussionpadfile::percussionpadfile(const percussionpadfile &other) { *this = other; }
percussionpadfile &percussionpadfile::operator=(const percussionpadfile &) { return *this; }
quint32 percussionpadfile::str2int(const QString &) { return 0; }
void percussionpadfile::str2CharArray(const QString &, quint8 *, int) {}
QString percussionpadfile::charArray2String(const quint8 *, unsigned int) { return QString(); }
void percussionpadfile::initFileChunk() {}
void percussionpadfile::calculateChunkSize() {}
bool percussionpadfile::writeIdentityChunk(QFile &) { return false; }
bool percussionpadfile::writeIndexChunk(QFile &) { return false; }
bool percussionpadfile::writeParaChunk(const QString &, QFile &) { return false; }
bool percussionpadfile::writeInternalChunk(const QString &, QFile &) { return false; }
bool percussionpadfile::writeSkitChunk(QFile &) { return false; }
bool percussionpadfile::writeSkitChunkKit(QFile &) { return false; }
bool percussionpadfile::writeSkitChunkPad(QFile &) { return false; }
bool percussionpadfile::writeMidiChunk(QFile &) { return false; }
bool percussionpadfile::writeSoundChunk(QFile &) { return false; }
bool percussionpadfile::writeChecksum(QFile &) { return false; }
quint32 percussionpadfile::computeChecksum(QFile &, bool *) { return 0; }
bool percussionpadfile::isValidFile(const QString &) { return false; }
bool percussionpadfile::getChunkIndex(QFile &) { return false; }
bool percussionpadfile::readInteChunk(QFile &) { return false; }
bool percussionpadfile::readSkitChunk(QFile &) { return false; }
bool percussionpadfile::readMidiChunk(QFile &) { return false; }
bool percussionpadfile::readSoundChunk(QFile &) { return false; }
