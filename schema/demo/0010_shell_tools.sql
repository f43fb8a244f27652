-- Sample rows of the shell's tools: English and French captions for the common buttons,
-- the administrator's monitor choice and two attachments of model M100.

UPDATE OR INSERT INTO sys_kr_language (kelime, tr, eng, fra) VALUES ('kaydet', 'KAYDET', 'SAVE', 'ENREGISTRER') MATCHING (kelime);
UPDATE OR INSERT INTO sys_kr_language (kelime, tr, eng, fra) VALUES ('cikis', 'ÇIKIŞ', 'EXIT', 'QUITTER') MATCHING (kelime);
UPDATE OR INSERT INTO sys_kr_language (kelime, tr, eng, fra) VALUES ('tamam', 'TAMAM', 'OK', 'OK') MATCHING (kelime);
UPDATE OR INSERT INTO sys_kr_language (kelime, tr, eng, fra) VALUES ('goster', 'GÖSTER', 'SHOW', 'AFFICHER') MATCHING (kelime);
UPDATE OR INSERT INTO sys_kr_language (kelime, tr, eng, fra) VALUES ('evrakekle', 'EVRAK EKLE', 'ADD DOCUMENT', 'AJOUTER UN DOCUMENT') MATCHING (kelime);
UPDATE OR INSERT INTO sys_kr_language (kelime, tr, eng, fra) VALUES ('filtre', 'FİLTRE', 'FILTER', 'FILTRE') MATCHING (kelime);

UPDATE OR INSERT INTO monitor (kullaniciadi, giris, form, hareket, rapor, ekran2) VALUES ('Talvo', 0, 0, 0, 0, 0) MATCHING (kullaniciadi);

UPDATE OR INSERT INTO evrak (formadi, formid, adi, tarih, sirano, dosyaadi, dosyaboyutu, aciklama)
  VALUES ('MODELKART', 'M100', 'Teknik Föy', TIMESTAMP '2026-01-12 10:15:00', 1, 'MODELKART_M100_1.pdf', 184.25, 'Numune onaylı teknik föy')
  MATCHING (formadi, formid, sirano);
UPDATE OR INSERT INTO evrak (formadi, formid, adi, tarih, sirano, dosyaadi, dosyaboyutu, aciklama)
  VALUES ('MODELKART', 'M100', 'Ön Görünüş', TIMESTAMP '2026-01-14 16:40:00', 2, 'MODELKART_M100_2.jpg', 612.5, 'Katalog fotoğrafı')
  MATCHING (formadi, formid, sirano);
