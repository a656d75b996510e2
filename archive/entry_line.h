#pragma once
// The entry line: one directory entry as tab-separated text, six fields
// numbered from 1 (name, uncompressed size, compressed size, attributes,
// timestamp, data offset), and GetItem, which takes one field out of a text.
#include <cstdint>
#include <string>

#include "platform/runtime/short_string.h"

constexpr char kEntryLineSeparator = '\t';

// The whole line, uncut: the caller decides what a line beyond 255
// characters means. Numbers in decimal text, the timestamp as float text.
std::string EntryLine(const ShortString& name, int32_t size, int32_t compressed_size, int16_t attributes,
                      double timestamp, int32_t data_offset);

// Field iItem (from 1) of sValue, fields separated by sSep (any length); empty
// when iItem is below 1, the text has fewer fields, or sSep is empty and iItem
// is not 1.
ShortString GetItem(const ShortString& sValue, const ShortString& sSep, int16_t iItem);
