// FILESORT: sorts any open random-access file of fixed-length records on a
// key field, without a display.
#pragma once

#include "platform/dos.h"

namespace kova::data {

// Sorts all whole records of the open file on the key of `key_length`
// bytes from position `key_start` (from 1), compared as text. Status 1: the
// file is not open; 2: the key start lies outside 1 to the record length;
// 3: the key length lies outside 1 to the record length; on success the
// status is left as it was. The records are sorted in memory and the file
// is replaced as a whole, then opened again in `file`, so that it is
// either the old file or the sorted one. Returns false when the file could
// not be read or the sorted file not written (the error trap answered
// Skip); the file is then unchanged.
bool FILESORT(platform::RecordFile& file, int key_start, int key_length, int& status);

}  // namespace kova::data
