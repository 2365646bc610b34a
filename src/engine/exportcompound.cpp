// The GLib headers come first: Qt's "signals" keyword macro breaks them.
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-memory.h>
#include <gsf/gsf-utils.h>

#include "engine/exportcompound.h"
#include "text/errors.h"

#include <mutex>

namespace vesk::engine {

// Writes each named stream at the root of an in-memory libgsf OLE2 container, in list order, and
// returns a copy of the finished bytes.
QByteArray CompoundDocument(const std::vector<std::pair<std::string, QByteArray>> &streams)
{
    static std::once_flag initialised;
    // gsf_init runs once per process, and call_once stops concurrent first calls from initialising
    // twice.
    std::call_once(initialised, [] { gsf_init(); });

    GsfOutput *memory = gsf_output_memory_new();
    GsfOutfile *outfile = gsf_outfile_msole_new(memory);
    bool ok = outfile != nullptr;
    for (const auto &[name, bytes] : streams) {
        // After the first failure the remaining streams are skipped, but a child that was opened
        // is still closed and released.
        if (!ok)
            break;
        GsfOutput *child = gsf_outfile_new_child(outfile, name.c_str(), FALSE);
        ok = child && gsf_output_write(child, gsize(bytes.size()),
                                       reinterpret_cast<const guint8 *>(bytes.constData()));
        if (child) {
            ok = gsf_output_close(child) && ok;
            g_object_unref(child);
        }
    }
    QByteArray result;
    if (outfile) {
        // Closing the container writes its directory into the memory output, so the bytes are
        // complete only after this call.
        ok = gsf_output_close(reinterpret_cast<GsfOutput *>(outfile)) && ok;
        g_object_unref(outfile);
    }
    if (ok) {
        const guint8 *data = gsf_output_memory_get_bytes(reinterpret_cast<GsfOutputMemory *>(memory));
        const gsf_off_t size = gsf_output_size(memory);
        if (data && size > 0)
            result = QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
    }
    if (!gsf_output_is_closed(memory))
        gsf_output_close(memory);
    g_object_unref(memory);
    // Any failure, or a container with no bytes, ends in this exception instead of an empty
    // result.
    if (result.isEmpty())
        throw FileFormatError(QStringLiteral("Excel dosyası oluşturulamadı."));
    return result;
}

} // namespace vesk::engine
