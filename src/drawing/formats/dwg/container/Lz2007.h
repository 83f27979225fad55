// The compression of the pages of the 2007 container.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <span>

/// `page` has at least 8 bytes.
QByteArray compress2007(QByteArrayView page);

/// Throws on a damaged stream; `page` then holds all that came before the damage.
void decompress2007(QByteArrayView compressed, std::span<char> page);
