#pragma once
// The marketplace pictures of a model's colours: six file paths per colour kept in
// `sss_kr_renkpy` (a model's rows replaced as a whole in one transaction), then every chosen
// file sent to the company's web host under a name made of model, colour and slot.
#include "core/IleriBildirimler.h"

#include <QList>
#include <QString>
#include <functional>

namespace talvo {

class StokResimService {
public:
    explicit StokResimService(TDm& dm) : m_dm(dm) {}

    using Adim = std::function<bool(int konum, int toplam)>;

    static void alanlar(MemTable& mt);   // Renk, Resim1 .. Resim6
    // One row per colour of the model's stock cards, with the paths stored for it.
    void oku(const QString& modelKod, MemTable& mt);

    // The folder on the web host: "public_html/resimler/" and the company's second title.
    static QString klasor(const QString& ikinciUnvan);
    // Model code, colour and slot digit, then the file name's suffix from its first full
    // stop ("a.b.jpg" gives ".b.jpg"); no path characters left in any part.
    static QString uzakAd(const QString& modelKod, const QString& renk, int slot, const QString& yerelDosya);

    struct Yukleme {
        QString yerel, uzak;
        QString hata;   // empty: sent
    };
    // KartReddi "Firma Unvan Boş Olamaz!" before anything is written; the rows in one
    // transaction; then each chosen file is sent (after the commit). Adim false leaves the
    // remaining files unsent, each reported so.
    QList<Yukleme> yukle(const QString& modelKod, const MemTable& mt, const Adim& adim = {});

private:
    TDm& m_dm;
};

} // namespace talvo
