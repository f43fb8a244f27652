#pragma once
// Washing-instruction templates (`urt_kr_kalipyikamatal`): one symbol per category in a
// fixed position of `Simge` (a blank for none) and a closing "0". Reading, saving, deleting
// and the picker's list, without widgets.
#include "core/IleriBildirimler.h"
#include "core/KayitKontrolu.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace talvo {

inline constexpr int kYTKalipFormNo = 153600;

struct YTKalip {
    QString kalipKod, unvan, cinsKod;
    QString simge;   // as stored: seven characters
};

class YTKalipService {
public:
    explicit YTKalipService(TDm& dm) : m_dm(dm) {}

    // The six categories' symbols by position (empty for a blank or a missing position).
    static QStringList konumlar(const QString& simge);
    // Six symbols (empty: none) as stored: each or a blank, then "0".
    static QString birlestir(const QStringList& alti);
    // The display form: the first six characters without blanks.
    static QString gosterim(const QString& simge);

    // The template with that code; none when no row or several have it.
    std::optional<YTKalip> oku(const QString& kalipKod);
    // Every code in the table's order.
    QStringList kodlar();
    // What a save needs, a code and at least one symbol: the refusal and its field; no
    // text when the template may be saved.
    enum class Alan { Yok, KalipKod, Simge };
    using Kontrol = KayitKontrolu<Alan>;
    static Kontrol kontrol(const YTKalip& k);
    // In one transaction, after the check above: a new template (refused when the code
    // exists), or the rows of the code updated. Throws Error.
    void kaydet(const YTKalip& k, bool yeni);
    void sil(const QString& kalipKod);
    // The picker's rows: the kind's templates whose code contains `parca` (all when empty).
    QList<YTKalip> liste(const QString& cinsKod, const QString& parca);
    // The code lookup's query.
    static QString aramaSql();

private:
    TDm& m_dm;
};

} // namespace talvo
