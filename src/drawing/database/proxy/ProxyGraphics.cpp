/*
 * Pictures are put together here behind a single head, which is written only when the bytes are
 * asked for. Moving a picture leaves its commands untouched: they are wrapped between a push and a
 * pop of the matrix, which the player applies when the proxy entity draws itself.
 */
#include "drawing/database/proxy/ProxyGraphics.h"

#include "drawing/database/OdDbProxy.h"
#include "drawing/database/files/ByteCursor.h"

namespace ProxyGraphics {

namespace {

constexpr std::int32_t kHeadSize = 8;

} // namespace

void Builder::add(ProxyCommand command, QByteArrayView arguments)
{
    // The size counts its own four bytes and the code's four: 24 bytes of arguments give 32.
    appendBytes(m_commands, std::int32_t(kHeadSize + arguments.size()), command);
    m_commands.append(arguments);
    ++m_count;
}

void Builder::addAll(QByteArrayView graphics)
{
    if (graphics.size() < kHeadSize)
        return;
    // The old head is dropped and its count added, so five commands wrapped by a transform make
    // seven.
    m_count += ByteCursor(graphics.sliced(sizeof(std::int32_t))).read<std::uint32_t>();
    m_commands.append(graphics.sliced(kHeadSize));
}

QByteArray Builder::graphics() const
{
    QByteArray head;
    if (m_count > 0)
        appendBytes(head, std::int32_t(kHeadSize + m_commands.size()), m_count);
    return head + m_commands;
}

QByteArray transformed(const QByteArray& graphics, const OdGeMatrix3d& matrix)
{
    QByteArray rows;
    appendBytes(rows, matrix.entry, 0.0, 0.0, 0.0, 1.0);
    Builder builder;
    builder.add(ProxyCommand::PushTransform, rows);
    builder.addAll(graphics);
    builder.add(ProxyCommand::PopTransform);
    return builder.graphics();
}

} // namespace ProxyGraphics

bool OdDbProxyEntity::subWorldDraw(OdGiWorldDraw& sink) const
{
    ProxyGraphics::play(properties().proxyGraphics, sink);
    return true;
}

OdResult OdDbProxyEntity::subTransformBy(const OdGeMatrix3d& matrix)
{
    if (!m_proxy.allows(OdDb::kTransformAllowed))
        return eNotAllowedForThisProxy;
    editProperties().proxyGraphics = ProxyGraphics::transformed(properties().proxyGraphics, matrix);
    return eOk;
}
