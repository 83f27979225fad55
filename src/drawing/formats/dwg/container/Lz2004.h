// The compression of the pages of the 2004 container, which 2010, 2013 and 2018 use as well.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <span>

/// `page` has from 4 bytes to 2 GiB.
QByteArray compress2004(QByteArrayView page);

/// Throws on a damaged stream; `page` then holds all that came before the damage.
void decompress2004(QByteArrayView compressed, std::span<char> page);
