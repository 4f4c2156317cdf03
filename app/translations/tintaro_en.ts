<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="id">
<context>
    <name>Form1</name>
    <message>
        <source>Tintaro</source>
        <translation>Tintaro</translation>
    </message>
</context>
<context>
    <name>Form1.Label1</name>
    <message>
        <source> Tes Lengkap Buta Warna</source>
        <translation> Full Color Blindness Test</translation>
    </message>
</context>
<context>
    <name>Form1.Label2</name>
    <message>
        <source>tarvexlab.example</source>
        <translation>tarvexlab.example</translation>
    </message>
</context>
<context>
    <name>Form1.Label3</name>
    <message>
        <source>Tes lengkap buta warna di software ini telah disesuaikan dengan uji buta warna Ishihara 38 gambar (38 plates). Dengan perincian gambar satu sampai 25 soal tebak angka sedangkan gambar 26 sampai 38 analisis jalur berwarna.</source>
        <translation>The full color blindness test in this program follows the 38-plate Ishihara test. On plates 1 to 25 you read a number; on plates 26 to 38 you trace a colored path.</translation>
    </message>
</context>
<context>
    <name>Form1.Label4</name>
    <message>
        <source> Tes Singkat Buta Warna</source>
        <translation> Short Color Blindness Test</translation>
    </message>
</context>
<context>
    <name>Form1.Label5</name>
    <message>
        <source>Tes ini merupakan bentuk sederhana dari tes lengkap butawarna oleh Ishihara. Terdiri dari 11 gambar atau plate yang sengaja dipilih dari 38 plates yang standar. Tes ini cepat, ringkas, sederhana dan akurat!</source>
        <translation>A simple form of the full Ishihara color blindness test, with 11 plates carefully chosen from the standard 38. This test is quick, short, simple and accurate!</translation>
    </message>
</context>
<context>
    <name>Form1.Label6</name>
    <message>
        <source> Tes dengan 2D-shapes.</source>
        <translation> Test with 2D shapes.</translation>
    </message>
</context>
<context>
    <name>Form1.Label7</name>
    <message>
        <source>Tes yang satu ini jarang sekali dipakai. Hanya ada 4 gambar yang akan diuji. Gambar-gambar yang diajukan adalah gambar-gambar bentuk bangun dua dimensi.</source>
        <translation>This test is rarely used. It has only 4 pictures, and each of them shows two-dimensional shapes.</translation>
    </message>
</context>
<context>
    <name>Form1.Label8</name>
    <message>
        <source>TarvexLab Software</source>
        <translation>TarvexLab Software</translation>
    </message>
</context>
<context>
    <name>Form1.Label9</name>
    <message>
        <source>www.tarvexlab.example</source>
        <translation>www.tarvexlab.example</translation>
    </message>
</context>
<context>
    <name>Form1.TombolTarvex2</name>
    <message>
        <source>Keluar</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>Form1.TombolTarvex5</name>
    <message>
        <source>About Me</source>
        <translation>About Me</translation>
    </message>
</context>
<context>
    <name>Form1.TombolTarvex6</name>
    <message>
        <source>Testimonial</source>
        <translation>Testimonials</translation>
    </message>
</context>
<context>
    <name>Form1.XPFrame1</name>
    <message>
        <source>  Tintaro - TarvexLab Software</source>
        <translation>  Tintaro - TarvexLab Software</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Form2</source>
        <translation>Form2</translation>
    </message>
</context>
<context>
    <name>Form2.Label1</name>
    <message>
        <source>Masukkan angka yang anda lihat</source>
        <translation>Enter the number you see</translation>
    </message>
</context>
<context>
    <name>Form2.Label2</name>
    <message>
        <source>Note: Tes ini sudah disesuaikan dengan tes buta warna Ishihara 38 gambar.</source>
        <translation>Note: This test follows the 38-plate Ishihara color blindness test.</translation>
    </message>
</context>
<context>
    <name>Form2.Label3</name>
    <message>
        <source>Pada gambar terdapat jalur dari X sampai titik X berikutnya. Apakah anda melihat jalurnya?</source>
        <translation>The picture has a path from one X to the other X. Can you see the path?</translation>
    </message>
</context>
<context>
    <name>Form2.Label4</name>
    <message>
        <source>*Jika anda tidak tahu jawabannya ketik &quot;0&quot;</source>
        <translation>*If you do not know the answer, type &quot;0&quot;</translation>
    </message>
</context>
<context>
    <name>Form2.TombolTarvex1</name>
    <message>
        <source>Cek</source>
        <translation>Check</translation>
    </message>
</context>
<context>
    <name>Form2.TombolTarvex2</name>
    <message>
        <source>Ya. Jalurnya terlihat!</source>
        <translation>Yes. I can see the path!</translation>
    </message>
</context>
<context>
    <name>Form2.TombolTarvex3</name>
    <message>
        <source>Tidak. Jalurnya tidak terlihat!</source>
        <translation>No. I cannot see the path!</translation>
    </message>
</context>
<context>
    <name>Form2.TombolTarvex4</name>
    <message>
        <source>Keluar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>Form2.XPFrame1</name>
    <message>
        <source>Tes Buta Warna - 1 of 38 plates</source>
        <translation>Color Blindness Test - 1 of 38 plates</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>Form3</source>
        <translation>Form3</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>Form4</source>
        <translation>Form4</translation>
    </message>
</context>
<context>
    <name>Form4.Check1</name>
    <message>
        <source>Kotak</source>
        <translation>Square</translation>
    </message>
</context>
<context>
    <name>Form4.Check2</name>
    <message>
        <source>Segitiga</source>
        <translation>Triangle</translation>
    </message>
</context>
<context>
    <name>Form4.Check3</name>
    <message>
        <source>Lingkaran</source>
        <translation>Circle</translation>
    </message>
</context>
<context>
    <name>Form4.Check4</name>
    <message>
        <source>Bintang</source>
        <translation>Star</translation>
    </message>
</context>
<context>
    <name>Form4.Label1</name>
    <message>
        <source>Perhatikan baik-baik. Gambar apa yang anda lihat?</source>
        <translation>Look carefully. What do you see in the picture?</translation>
    </message>
</context>
<context>
    <name>Form4.Option1</name>
    <message>
        <source>Kapal</source>
        <translation>Ship</translation>
    </message>
</context>
<context>
    <name>Form4.Option2</name>
    <message>
        <source>Mobil</source>
        <translation>Car</translation>
    </message>
</context>
<context>
    <name>Form4.Option3</name>
    <message>
        <source>Balon</source>
        <translation>Balloon</translation>
    </message>
</context>
<context>
    <name>Form4.Option4</name>
    <message>
        <source>Anjing</source>
        <translation>Dog</translation>
    </message>
</context>
<context>
    <name>Form4.TombolTarvex1</name>
    <message>
        <source>Lanjut</source>
        <translation>Next</translation>
    </message>
</context>
<context>
    <name>Form4.TombolTarvex2</name>
    <message>
        <source>Keluar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>Form4.XPFrame1</name>
    <message>
        <source>Tes Buta Warna dengan Bangun Dua Dimensi - 1 of 4 Pictures</source>
        <translation>Color Blindness Test with 2D Shapes - 1 of 4 Pictures</translation>
    </message>
</context>
<context>
    <name>Form5</name>
    <message>
        <source>Form5</source>
        <translation>Form5</translation>
    </message>
</context>
<context>
    <name>Form5.Label1</name>
    <message>
        <source>Tintaro</source>
        <translation>Tintaro</translation>
    </message>
</context>
<context>
    <name>Form5.Label2</name>
    <message>
        <source>Dibuat oleh: Tim Pengembang TarvexLab</source>
        <translation>Made by: the TarvexLab development team</translation>
    </message>
</context>
<context>
    <name>Form5.Label3</name>
    <message>
        <source>Fakultas Teknik, 2026</source>
        <translation>Engineering Faculty, 2026</translation>
    </message>
</context>
<context>
    <name>Form5.Label4</name>
    <message>
        <source>Terima kasih kepada semua pihak yang telah membantu hingga program ini selesai, dan kepada para pengguna software TarvexLab atas dukungan, saran dan kritiknya selama ini.</source>
        <translation>Thanks to everyone who helped to complete this program, and to the users of TarvexLab software for their support, suggestions and criticism over the years.</translation>
    </message>
</context>
<context>
    <name>Form5.Label8</name>
    <message>
        <source>TarvexLab Software</source>
        <translation>TarvexLab Software</translation>
    </message>
</context>
<context>
    <name>Form5.Label9</name>
    <message>
        <source>www.tarvexlab.example</source>
        <translation>www.tarvexlab.example</translation>
    </message>
</context>
<context>
    <name>Form5.TombolTarvex2</name>
    <message>
        <source>Keluar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>Form5.XPFrame1</name>
    <message>
        <source>  About Me - Tintaro</source>
        <translation>  About Me - Tintaro</translation>
    </message>
</context>
<context>
    <name>Form6</name>
    <message>
        <source>Form6</source>
        <translation>Form6</translation>
    </message>
</context>
<context>
    <name>Form6.Label1</name>
    <message>
        <source>Label1</source>
        <translation>Label1</translation>
    </message>
</context>
<context>
    <name>Form6.Label2</name>
    <message>
        <source>Label2</source>
        <translation>Label2</translation>
    </message>
</context>
<context>
    <name>Form6.TombolTarvex1</name>
    <message>
        <source>Previous Plate</source>
        <translation>Previous Plate</translation>
    </message>
</context>
<context>
    <name>Form6.TombolTarvex2</name>
    <message>
        <source>Next Plate</source>
        <translation>Next Plate</translation>
    </message>
</context>
<context>
    <name>Form6.TombolTarvex3</name>
    <message>
        <source>Keluar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>Form6.XPFrame1</name>
    <message>
        <source>Tes Singkat Buta Warna - 1 of 8 plates</source>
        <translation>Short Color Blindness Test - 1 of 8 plates</translation>
    </message>
</context>
<context>
    <name>Form7</name>
    <message>
        <source>Form7</source>
        <translation>Form7</translation>
    </message>
</context>
<context>
    <name>Form7.Label1</name>
    <message>
        <source>Raka Saga - Fakultas Ilmu Komputer</source>
        <translation>Raka Saga - Computer Science</translation>
    </message>
</context>
<context>
    <name>Form7.Label10</name>
    <message>
        <source>Waktu saya mencoba tes ini di kamar yang agak gelap, angka-angkanya cukup sulit dibaca, jadi sebaiknya tes dilakukan di ruangan yang terang. Tetapi secara keseluruhan program ini sangat bagus. Harapan saya, hasil tes nanti dilengkapi dengan penjelasan yang mudah dipahami oleh pengguna awam yang tidak mengerti istilah kedokteran.</source>
        <translation>When I tried this test in a rather dark room, the numbers were quite hard to read, so it is best taken in a bright room. But on the whole this program is very good. I hope the results will come with an explanation that lay users without medical knowledge can easily understand.</translation>
    </message>
</context>
<context>
    <name>Form7.Label2</name>
    <message>
        <source>program ini bagus dan sangat mudah digunakan oleh end-user yg ingin tes buta warna, plus freeware!</source>
        <translation>this program is good and very easy to use for anyone who wants to test for color blindness, plus it is freeware!</translation>
    </message>
</context>
<context>
    <name>Form7.Label3</name>
    <message>
        <source>Bayu Samudra - Fakultas Teknik</source>
        <translation>Bayu Samudra - Faculty of Engineering</translation>
    </message>
</context>
<context>
    <name>Form7.Label4</name>
    <message>
        <source>Dewasa ini, kemampuan alat-alat digital seperti software, sudah mampu mengalahkan alat-alat konvensional. Dan bahkan keefektifan dan keefisienannya sangat besar dibandingkan cara lama. Solusi tepat untuk memeriksa buta warna dengana cepat dan tepat, gunakan saja software ini.</source>
        <translation>These days, digital tools such as software can outdo conventional tools, and they are far more effective and efficient than the old ways. The right way to check for color blindness quickly and accurately: just use this software.</translation>
    </message>
</context>
<context>
    <name>Form7.Label5</name>
    <message>
        <source>Laras Hijau Lestari - Fakultas Psikologi</source>
        <translation>Laras Hijau Lestari - Faculty of Psychology</translation>
    </message>
</context>
<context>
    <name>Form7.Label6</name>
    <message>
        <source>Bagus sekali creation ini!</source>
        <translation>What a great creation!</translation>
    </message>
</context>
<context>
    <name>Form7.Label7</name>
    <message>
        <source>Nila Kencana - Fakultas Matematika dan Ilmu Pengetahuan Alam</source>
        <translation>Nila Kencana - Faculty of Mathematics and Natural Sciences</translation>
    </message>
</context>
<context>
    <name>Form7.Label8</name>
    <message>
        <source>Programnya keren dan ringan! Penjelasan pada tes singkatnya sangat membantu saya memahami jenis-jenis buta warna.</source>
        <translation>A cool, lightweight program! The explanations in the short test really helped me understand the kinds of color blindness.</translation>
    </message>
</context>
<context>
    <name>Form7.Label9</name>
    <message>
        <source>Sekar Jingga - Fakultas Kedokteran</source>
        <translation>Sekar Jingga - Faculty of Medicine</translation>
    </message>
</context>
<context>
    <name>Form7.TombolTarvex2</name>
    <message>
        <source>Keluar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>Form7.XPFrame1</name>
    <message>
        <source>Testimonial</source>
        <translation>Testimonials</translation>
    </message>
</context>
<context>
    <name>Form8</name>
    <message>
        <source>Form8</source>
        <translation>Form8</translation>
    </message>
</context>
<context>
    <name>Form8.Label1</name>
    <message>
        <source>Anda Buta Warna Parsial</source>
        <translation>You Are Partially Color Blind</translation>
    </message>
</context>
<context>
    <name>Form8.Label8</name>
    <message>
        <source>TarvexLab Software</source>
        <translation>TarvexLab Software</translation>
    </message>
</context>
<context>
    <name>Form8.Label9</name>
    <message>
        <source>www.tarvexlab.example</source>
        <translation>www.tarvexlab.example</translation>
    </message>
</context>
<context>
    <name>Form8.TombolTarvex2</name>
    <message>
        <source>Keluar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>Form8.TombolTarvex3</name>
    <message>
        <source>Simpan Laporan (PDF)</source>
        <translation>Save Report (PDF)</translation>
    </message>
</context>
<context>
    <name>Form8.XPFrame1</name>
    <message>
        <source>Hasil Tes</source>
        <translation>Test Result</translation>
    </message>
</context>
<context>
    <name>FullTestSession</name>
    <message>
        <source>Tes Buta Warna - %1 of 38 plates</source>
        <translation>Color Blindness Test - %1 of 38 plates</translation>
    </message>
</context>
<context>
    <name>FullTestVerdict</name>
    <message>
        <source>Anda Buta Warna Total</source>
        <translation>You Are Totally Color Blind</translation>
    </message>
    <message>
        <source>Anda Buta Warna Parsial</source>
        <translation>You Are Partially Color Blind</translation>
    </message>
    <message>
        <source>Anda Normal</source>
        <translation>Your Color Vision Is Normal</translation>
    </message>
    <message>
        <source>Anda Buta Warna Total!</source>
        <translation>You are totally color blind!</translation>
    </message>
    <message>
        <source>Anda Normal!</source>
        <translation>Your color vision is normal!</translation>
    </message>
    <message>
        <source>Buta warna total merupakan jenis buta warna yang paling parah. Mereka yang menderita gangguan penglihatan ini tidak dapat mengenali warna-warna dengan baik kecuali warna hitam dan putih.</source>
        <translation>Total color blindness is the most severe kind of color blindness. People with this condition cannot tell colors apart well, except for black and white.</translation>
    </message>
    <message>
        <source>Buta warna total biasa disebut monokromasi dimana dua dari tiga kerucut retina tidak ditemukan.</source>
        <translation>Total color blindness is also called monochromacy: two of the three kinds of cone cells in the retina are missing.</translation>
    </message>
    <message>
        <source>Pada seseorang dengan buta warna parsial, biasanya dapat terjadi defek pada sel kerucut merah ataupun hijau sehingga tidak dapat mempersepsi warna tersebut dan turunannya, juga sulit membedakannya.</source>
        <translation>In partial color blindness, the red or the green cone cells are usually defective, so that these colors and their shades cannot be perceived and are hard to tell apart.</translation>
    </message>
    <message>
        <source>Ada tiga klasifikasi turunan dari buta warna parsial: Protanomali (sulit melihat warna merah), Deuteromali (sulit melihat warna hijau) dan Tritanomali (Low Blue, sulit melihat warna biru).</source>
        <translation>Partial color blindness has three subtypes: protanomaly (difficulty seeing red), deuteranomaly (difficulty seeing green) and tritanomaly (low blue, difficulty seeing blue).</translation>
    </message>
    <message>
        <source>Lalu ada juga jenis buta warna parsial yang lain akibat tidak adanya satu dari tiga jenis sel kerucut, antara lain protanopia, deuteranopia dan trinopia.</source>
        <translation>There are also other kinds of partial color blindness, caused by one of the three kinds of cone cells being absent: protanopia, deuteranopia and tritanopia.</translation>
    </message>
    <message>
        <source>Buta warna parsial barudapat diketahui setelah pemeriksaan khusus dengan buku test yang dimiliki oleh dokter mata.</source>
        <translation>Partial color blindness can only be found by a special examination with the test book an eye doctor uses.</translation>
    </message>
    <message>
        <source>Dan biasanya mereka sama sekali tidak menyadari kekurangan mereka ini dalam kehidupan sehari-hari.</source>
        <translation>And people who have it are usually not aware of it at all in their daily lives.</translation>
    </message>
    <message>
        <source>Penglihatan anda terhadap warna-warna cukup baik. Anda dapat mengenali dan membedakan warna-warna yang telah diujikan. Kesimpulannya, anda tidak buta warna.</source>
        <translation>Your color vision is good. You can recognize and tell apart the colors that were tested. In short, you are not color blind.</translation>
    </message>
</context>
<context>
    <name>Maker</name>
    <message>
        <source>&apos;Mainan kecil yang sangat sederhana&apos; ini kupersembahkan untuk:</source>
        <translation>I dedicate this &apos;very simple little toy&apos; to:</translation>
    </message>
</context>
<context>
    <name>ShapeTestSession</name>
    <message>
        <source>Tes Buta Warna dengan Bangun Dua Dimensi - %1 of 4 Pictures</source>
        <translation>Color Blindness Test with 2D Shapes - %1 of 4 Pictures</translation>
    </message>
    <message>
        <source>Anda mengerjakan tes ini dengan asal-asalan<byte value="xd"/>
Hasil Tidak dapat diberikan</source>
        <translation>You did not take this test seriously<byte value="xd"/>
No result can be given</translation>
    </message>
    <message>
        <source>Anda Buta Warna!</source>
        <translation>You are color blind!</translation>
    </message>
    <message>
        <source>Anda tidak menderita buta warna!</source>
        <translation>You are not color blind!</translation>
    </message>
</context>
<context>
    <name>ShortTestViewer</name>
    <message>
        <source>Baik mata normal ataupun buta warna, semua orang dapat melihat dengan jelas angka 12 tersebut.</source>
        <translation>With or without color vision defects, everybody should be able to read the number 12.</translation>
    </message>
    <message>
        <source>Mereka yang tidak buta warna dapat melihat angka 5 ini. Kebanyakan penderita buta warna tidak dapat melihat angka apapun atau salah membaca angka yang sebenarnya.</source>
        <translation>People without any color vision defects see the number 5. Most people with a color vision defect cannot see any number or will misread the actual number.</translation>
    </message>
    <message>
        <source>Mereka yang berpenglihatan normal dapat melihat angka 8 ini. Penderita buta warna merah-hijau akan membaca angka 3. Penderita buta warna total tidak akan melihat angka apapun.</source>
        <translation>People with normal vision see the number 8. Those with red-green color vision defects will read the number 3. Completely color blind people will not see a number at all.</translation>
    </message>
    <message>
        <source>Mereka yang berpenglihatan normal dapat melihat angka 5 ini. Penderita buta warna merah hijau akan membaca angka 2. Penderita buta warna total tidak akan melihat angka apapun.</source>
        <translation>People with normal vision will see the number 5. Those with red-green color vision defects will read the number 2. Completely color blind people will not see a number at all.</translation>
    </message>
    <message>
        <source>Penglihatan normal - angka 26. Gangguan penglihatan warna merah (protanomali) - angka 6. Gangguan warna merah moderat - nomor 2 dan 6 (lebih jelas). Gangguan penglihatan warna hijau (deuteranomali) - nomor 2. Gangguan warna hijau moderat - kedua angka.</source>
        <translation>Normal vision - number 26. Red color vision defect (protanomaly) - number 6. Moderate red color defect - number 2 and 6 (more clearly). Green color vision defect (deuteranomaly) - number 2. Moderate green color defect - both numbers.</translation>
    </message>
    <message>
        <source>Mereka yang berpenglihatan normal dapat melihat jalur biru-hijau dan kuning-hijau diantara titik X. Penderita buta warna merah-hijau hanya akan melihat garis biru-hijau. Penderita buta warna total tidak dapat melihat garis apapun.</source>
        <translation>People with normal vision can see the blue-green and yellow-green lines between the Xs. Those with red-green color defects will see the blue-green line only. Totally color blind people will not be able to see any line at all.</translation>
    </message>
    <message>
        <source>Mereka yang berpenglihatan normal dapat mengikuti jalur oranye di antara titik-titik X. Sebagian besar penderta buta warna tidak dapat mengikut jalur ini atau bahkan mengikuti jalur yang lain.</source>
        <translation>People with normal vision can follow the orange line between the Xs. Most people with any sort of color vision defect cannot follow the line or will follow another line.</translation>
    </message>
    <message>
        <source>Baik orang dengan mata normal maupun penderita buta warna dapat mengikuti jalur antara titik-titik X.</source>
        <translation>Both people with normal vision and those with color vision defects can follow the line between the Xs.</translation>
    </message>
    <message>
        <source>Tes Singkat Buta Warna - %1 of 8 plates</source>
        <translation>Short Color Blindness Test - %1 of 8 plates</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Tintaro, a colour-vision test.</source>
        <translation>Tintaro, a colour-vision test.</translation>
    </message>
    <message>
        <source>Render window &lt;FORM&gt; (Form1 to Form8) as it looks right after it loads into the picture file OUT.png, without a display, and exit.</source>
        <translation>Render window &lt;FORM&gt; (Form1 to Form8) as it looks right after it loads into the picture file OUT.png, without a display, and exit.</translation>
    </message>
    <message>
        <source>Speak &lt;LANG&gt;: id (Indonesian) or en (English). By default the desktop&apos;s language: English when it is English, Indonesian otherwise.</source>
        <translation>Speak &lt;LANG&gt;: id (Indonesian) or en (English). By default the desktop&apos;s language: English when it is English, Indonesian otherwise.</translation>
    </message>
    <message>
        <source>unknown language %1 for --lang (id or en)</source>
        <translation>unknown language %1 for --lang (id or en)</translation>
    </message>
    <message>
        <source>--screenshot FORM needs one OUT.png</source>
        <translation>--screenshot FORM needs one OUT.png</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>unexpected argument %1</translation>
    </message>
</context>
</TS>
