-- The attachment of the session that set an active-user mark (CURRENT_CONNECTION and
-- CURRENT_USER of the program's session connection): a mark whose attachment the engine no
-- longer lists was left by a program that died, and the next login takes it over.
ALTER TABLE aktifkullanici ADD baglanti BIGINT;
ALTER TABLE aktifkullanici ADD baglanti_kullanici VARCHAR(63);
