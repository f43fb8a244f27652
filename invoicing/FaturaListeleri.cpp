/*
 * Serves the invoice forms their fixed choices from memory, without a database. The exemption
 * codes are a constexpr array whose rows are pulled in from an .inc file, handed out as a view.
 * The two text lists are built anew on each call, so a caller may change its copy.
 */
#include "invoicing/FaturaListeleri.h"

#include <array>

namespace talvo {

namespace {

constexpr IstisnaKodu kIstisnalar[] = {
#include "invoicing/IstisnaKodlari.inc"
};

} // namespace

std::span<const IstisnaKodu> istisnaKodlari()
{
    // The span points at static storage and stays valid for the whole run.
    return kIstisnalar;
}

QStringList teslimSartlari()
{
    // The empty entry takes index 0, so "CFR" is 1; DAP and DAT follow FOB, so sorting would shift
    // the positions.
    return {QString(),          QStringLiteral("CFR"), QStringLiteral("CIF"), QStringLiteral("CIP"),
            QStringLiteral("CPT"), QStringLiteral("DAF"), QStringLiteral("DDP"), QStringLiteral("DDU"),
            QStringLiteral("DEQ"), QStringLiteral("DES"), QStringLiteral("EXW"), QStringLiteral("FAS"),
            QStringLiteral("FCA"), QStringLiteral("FOB"), QStringLiteral("DAP"), QStringLiteral("DAT")};
}

QStringList esyaGonderimSekilleri()
{
    return {QString(),
            QStringLiteral("Taşıma Modu Belirtilmedi"),
            QStringLiteral("Deniz Taşımacılığı"),
            QStringLiteral("Demiryolu Taşımacılığı"),
            QStringLiteral("Karayolu Taşımacılığı"),
            QStringLiteral("Hava Taşımacılığı"),
            QStringLiteral("E-Posta"),
            QStringLiteral("Birden Çok Taşımacılık"),
            QStringLiteral("Sabit Nakliye"),
            QStringLiteral("İç Su Taşımacılığı"),
            QStringLiteral("Taşıma Modu Uygun Değil")};
}

} // namespace talvo
