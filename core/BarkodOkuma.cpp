/*
 * Reads one barcode and returns the whole reader; a ConvertError is not passed on but leaves
 * stokkod empty.
 */
#include "core/BarkodOkuma.h"

#include "platform/Errors.h"

namespace talvo {

TTalvoBarcode barkoduOku(TDm* dm, const QString& barkod, TTalvoBarcode::Kip kip)
{
    TTalvoBarcode okuyucu(dm, kip);
    okuyucu.barkodno = barkod;
    try {
        okuyucu.ReadBarcode();
    } catch (const ConvertError&) {
        okuyucu.stokkod.clear();
    }
    return okuyucu;
}

} // namespace talvo
