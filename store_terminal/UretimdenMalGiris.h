#pragma once
// "Üretimden Mal Giriş": the terminal's goods receipt on the document form, with the lines
// taken from the last station of each route ("ÜretimModülünden", the open work-order line
// picker) besides scans and the stock pickers. Each such line keeps its source line; the
// receipt keeps the subcontractor of the last row taken and that subcontractor's account. A
// stored receipt is not changed here.
#include "store_terminal/TerminalBelgeFormu.h"

namespace kaspo {

class TFUretimdenMalGiris : public TFTerminalBelgesi {
    Q_OBJECT
public:
    explicit TFUretimdenMalGiris(QWidget* parent = nullptr);

    QString FasonKod, FasonCari;
    QAction* retimden1 = nullptr;

    void retimden1Click();
    void alanYaz(const QString& alan, const QVariant& deger) override;

protected:
    void satirEkleri(int row, talvo::StokSatiri& s) const override;
    void basEkleri(talvo::StokBelgesi& b) const override;
    void yeniBelge() override;
    void yuklendi(const talvo::StokBelgesi& b) override;

private:
    QString m_gelenFason;   // the subcontractor the picker handed back in this use
};

} // namespace kaspo
