#pragma once
// The barcode gun above a document's grid: a scan in `EdtBarkodNo` is complete at exactly 12
// characters not starting "869" (a line barcode) or at 13 or more (a card barcode); Enter in
// `EdtMiktar` adds one line with the next line number through the document's line receiver.
#include "core/IleriBildirimler.h"

#include <QWidget>
#include <functional>

namespace talvo {

class StokSatirAlicisi;

class TBarkodTabancasi : public QWidget {
    Q_OBJECT
public:
    // duzenlemede: whether the document is in add or change mode.
    TBarkodTabancasi(StokSatirAlicisi& alici, std::function<bool()> duzenlemede, QWidget* parent = nullptr,
                     QString unvanAlani = QStringLiteral("Unvan"));

    QLineEdit* EdtBarkodNo = nullptr;
    QLineEdit* EdtMiktar = nullptr;

    static bool tamamMi(const QString& barkod);
    void EdtBarkodNoChange();
    void EdtBarkodNoExit();
    void EdtMiktarEnter();

private:
    StokSatirAlicisi& m_alici;
    std::function<bool()> m_duzenlemede;
    QString m_unvanAlani;
};

} // namespace talvo
