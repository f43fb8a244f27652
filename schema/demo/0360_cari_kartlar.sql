-- The account card list: social accounts and representatives of the demo cards, so the
-- list's filters, workbook and quick view have something to show.

UPDATE om_kr_mskart SET facebook = 'modabutikankara', instagram = '@modabutik', twitter = '@modabutik',
    musteritemsilcisi = 'Deniz Aksoy', ulke = 'Türkiye'
  WHERE kebir = '120' AND kartno = '0001';
UPDATE om_kr_mskart SET instagram = '@egeorme', musteritemsilcisi = 'Murat Kaya', ulke = 'Türkiye'
  WHERE kebir = '320' AND kartno = '0001';
