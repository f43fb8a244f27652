#pragma once
// The parts of an invoice link that need no outside call: the integrator's PDF query and its
// key, the unguessable random part, and the file name built from the company's e-invoice code.
#include <QString>

namespace talvo {

// "SenderIdentifier=<vkn>&Entegrator=4&AppType=3&Uuid=<ettn>&Tur=PDF" for an e-archive
// invoice ("EARSIVFATURA"), AppType=2 for every other profile.
QString faturaLinkSorgusu(const QString& vergiNo, const QString& senaryo, const QString& ettn);
// The query's key: standard Base64 with padding of its UTF-8 bytes.
QString faturaLinkAnahtari(const QString& sorgu);
// 128 bits from the system's cryptographic source, URL-safe Base64 without padding.
QString faturaLinkRastgele();
// The code of a file name: a²+b², the letters of a², the random part, the letters of b², where
// a and b are the first two digits of the company's e-invoice code. Error when the code does
// not begin with two digits.
QString faturaLinkKodu(const QString& firmaEfaturaId, const QString& rastgele);
// The file name: the code and the token padded on the left with "0" to 20 characters.
QString faturaLinkDosyaAdi(const QString& kod, qint64 token);

} // namespace talvo
