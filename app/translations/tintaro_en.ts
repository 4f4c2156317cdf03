<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="id">
<context>
    <name>DeficiencyKind</name>
    <message>
        <source>Perkiraan jenis: tidak ada. Jawaban anda sesuai dengan penglihatan warna normal.</source>
        <translation>Likely type: none. Your answers match normal color vision.</translation>
    </message>
    <message>
        <source>Perkiraan jenis: protan, gangguan pada sel kerucut merah. Pada gambar 22 sampai 25 anda lebih sering membaca angka kanan saja.</source>
        <translation>Likely type: protan, a fault of the red cones. On plates 22 to 25 you more often read only the right-hand number.</translation>
    </message>
    <message>
        <source>Perkiraan jenis: deutan, gangguan pada sel kerucut hijau. Pada gambar 22 sampai 25 anda lebih sering membaca angka kiri saja.</source>
        <translation>Likely type: deutan, a fault of the green cones. On plates 22 to 25 you more often read only the left-hand number.</translation>
    </message>
    <message>
        <source>Perkiraan jenis: buta warna merah-hijau. Jawaban anda pada gambar 22 sampai 25 tidak cukup untuk membedakan protan (merah) dari deutan (hijau).</source>
        <translation>Likely type: red-green color blindness. Your answers on plates 22 to 25 are not enough to tell protan (red) from deutan (green).</translation>
    </message>
    <message>
        <source>Perkiraan jenis: buta warna total (monokromasi).</source>
        <translation>Likely type: total color blindness (monochromacy).</translation>
    </message>
    <message>
        <source>Tingkatnya berat, seperti pada protanopia.</source>
        <translation>The degree is strong, as in protanopia.</translation>
    </message>
    <message>
        <source>Tingkatnya berat, seperti pada deuteranopia.</source>
        <translation>The degree is strong, as in deuteranopia.</translation>
    </message>
    <message>
        <source>Tingkatnya berat, seperti pada protanopia atau deuteranopia.</source>
        <translation>The degree is strong, as in protanopia or deuteranopia.</translation>
    </message>
    <message>
        <source>Tingkatnya ringan, seperti pada protanomali.</source>
        <translation>The degree is mild, as in protanomaly.</translation>
    </message>
    <message>
        <source>Tingkatnya ringan, seperti pada deuteranomali.</source>
        <translation>The degree is mild, as in deuteranomaly.</translation>
    </message>
    <message>
        <source>Tingkatnya ringan, seperti pada protanomali atau deuteranomali.</source>
        <translation>The degree is mild, as in protanomaly or deuteranomaly.</translation>
    </message>
    <message>
        <source>Tingkatnya tidak dapat ditentukan dari jawaban anda.</source>
        <translation>The degree cannot be told from your answers.</translation>
    </message>
    <message>
        <source> Ini hanya perkiraan; pastikan dengan pemeriksaan dokter mata.</source>
        <translation> This is only an estimate; have it confirmed by an eye doctor.</translation>
    </message>
    <message>
        <source>Tidak ada: gambar 1 terbaca dan sedikitnya 17 dari 20 gambar yang dinilai dijawab benar</source>
        <translation>None: plate 1 was read and at least 17 of the 20 scored plates were answered correctly</translation>
    </message>
    <message>
        <source>Total: gambar 1 tidak terbaca, atau sedikitnya tiga perempat gambar yang masih dibaca penderita buta warna merah-hijau dijawab tidak terlihat dan gambar lainnya lebih sering dijawab seperti penderita buta warna daripada seperti mata normal</source>
        <translation>Total: plate 1 was not read, or at least three quarters of the plates that red-green color-blind people still read were answered as not seen and the other plates were more often answered as a color-blind person does than as a normal eye does</translation>
    </message>
    <message>
        <source>Protan: hasil parsial, dan pada gambar 22 sampai 25 jawaban angka kanan saja sedikitnya dua lebih banyak daripada jawaban angka kiri saja</source>
        <translation>Protan: a partial result, and on plates 22 to 25 there are at least two more answers of only the right-hand number than of only the left-hand number</translation>
    </message>
    <message>
        <source>Deutan: hasil parsial, dan pada gambar 22 sampai 25 jawaban angka kiri saja sedikitnya dua lebih banyak daripada jawaban angka kanan saja</source>
        <translation>Deutan: a partial result, and on plates 22 to 25 there are at least two more answers of only the left-hand number than of only the right-hand number</translation>
    </message>
    <message>
        <source>Merah-hijau: hasil parsial, dan pada gambar 22 sampai 25 jawaban angka kanan saja dan angka kiri saja berselisih kurang dari dua</source>
        <translation>Red-green: a partial result, and on plates 22 to 25 the answers of only the right-hand number and of only the left-hand number differ by less than two</translation>
    </message>
    <message>
        <source>berat karena sedikitnya tiga dari gambar 22 sampai 25 dibaca hanya satu angka dan gambar lainnya lebih sering dijawab seperti penderita buta warna daripada seperti mata normal</source>
        <translation>strong because at least three of plates 22 to 25 were read with only one number and the other plates were more often answered as a color-blind person does than as a normal eye does</translation>
    </message>
    <message>
        <source>ringan karena sedikitnya dua dari gambar 22 sampai 25 dibaca dengan kedua angka dan gambar lainnya tidak lebih sering dijawab seperti penderita buta warna daripada seperti mata normal</source>
        <translation>mild because at least two of plates 22 to 25 were read with both numbers and the other plates were not more often answered as a color-blind person does than as a normal eye does</translation>
    </message>
    <message>
        <source>tingkatnya tidak ditentukan karena jawaban tidak memenuhi syarat berat maupun ringan</source>
        <translation>the degree is not told because the answers meet the conditions of neither strong nor mild</translation>
    </message>
</context>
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
    <name>Record</name>
    <message>
        <source>--report %1: %2 has %3 row(s); give a row from 1 to %3</source>
        <translation>--report %1: %2 has %3 row(s); give a row from 1 to %3</translation>
    </message>
    <message>
        <source>a test this program cannot report (&quot;%1&quot;)</source>
        <translation>a test this program cannot report (&quot;%1&quot;)</translation>
    </message>
    <message>
        <source>is a folder, not a record file</source>
        <translation>is a folder, not a record file</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>no such file</translation>
    </message>
    <message>
        <source>cannot be created (no folder %1)</source>
        <translation>cannot be created (no folder %1)</translation>
    </message>
    <message>
        <source>cannot be created (the folder is not writable)</source>
        <translation>cannot be created (the folder is not writable)</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>cannot be read (%1)</translation>
    </message>
    <message>
        <source>not a Tintaro record (not an SQLite database)</source>
        <translation>not a Tintaro record (not an SQLite database)</translation>
    </message>
    <message>
        <source>cannot be written (read-only)</source>
        <translation>cannot be written (read-only)</translation>
    </message>
    <message>
        <source>cannot be opened (%1)</source>
        <translation>cannot be opened (%1)</translation>
    </message>
    <message>
        <source>damaged or not a database (%1)</source>
        <translation>damaged or not a database (%1)</translation>
    </message>
    <message>
        <source>damaged (%1)</source>
        <translation>damaged (%1)</translation>
    </message>
    <message>
        <source>cannot connect (%1)</source>
        <translation>cannot connect (%1)</translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver is not installed</source>
        <translation>Qt&apos;s SQLite driver is not installed</translation>
    </message>
    <message>
        <source>Qt&apos;s PostgreSQL driver is not installed</source>
        <translation>Qt&apos;s PostgreSQL driver is not installed</translation>
    </message>
    <message>
        <source>cannot be written (%1)</source>
        <translation>cannot be written (%1)</translation>
    </message>
    <message>
        <source>cannot create the record&apos;s tables (%1)</source>
        <translation>cannot create the record&apos;s tables (%1)</translation>
    </message>
    <message>
        <source>not a Tintaro record</source>
        <translation>not a Tintaro record</translation>
    </message>
    <message>
        <source>damaged: the record&apos;s version is unreadable</source>
        <translation>damaged: the record&apos;s version is unreadable</translation>
    </message>
    <message>
        <source>written by a newer Tintaro (record version %1; this program reads up to %2)</source>
        <translation>written by a newer Tintaro (record version %1; this program reads up to %2)</translation>
    </message>
    <message>
        <source>cannot upgrade the record from version 1 (%1)</source>
        <translation>cannot upgrade the record from version 1 (%1)</translation>
    </message>
    <message>
        <source>not a Tintaro record (it holds other tables)</source>
        <translation>not a Tintaro record (it holds other tables)</translation>
    </message>
    <message>
        <source>no record named</source>
        <translation>no record named</translation>
    </message>
    <message>
        <source>%1: not a valid address</source>
        <translation>%1: not a valid address</translation>
    </message>
    <message>
        <source>%1: the address names no database (postgresql://user@host/db)</source>
        <translation>%1: the address names no database (postgresql://user@host/db)</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Tidak ada gangguan penglihatan warna</source>
        <translation>No color vision deficiency</translation>
    </message>
    <message>
        <source>Protan (gangguan pada kerucut merah)</source>
        <translation>Protan (a fault of the red cones)</translation>
    </message>
    <message>
        <source>Deutan (gangguan pada kerucut hijau)</source>
        <translation>Deutan (a fault of the green cones)</translation>
    </message>
    <message>
        <source>Merah-hijau (protan atau deutan tidak dapat dibedakan)</source>
        <translation>Red-green (protan and deutan cannot be told apart)</translation>
    </message>
    <message>
        <source>Buta warna total (monokromasi)</source>
        <translation>Total color blindness (monochromacy)</translation>
    </message>
    <message>
        <source>, tingkat ringan</source>
        <translation>, mild degree</translation>
    </message>
    <message>
        <source>, tingkat berat</source>
        <translation>, strong degree</translation>
    </message>
    <message>
        <source>terbaca (syarat tes)</source>
        <translation>read (needed for the test)</translation>
    </message>
    <message>
        <source>tidak terbaca</source>
        <translation>not read</translation>
    </message>
    <message>
        <source>tidak dinilai</source>
        <translation>not scored</translation>
    </message>
    <message>
        <source>benar, dihitung</source>
        <translation>right, counted</translation>
    </message>
    <message>
        <source>salah</source>
        <translation>wrong</translation>
    </message>
    <message>
        <source>Tes Lengkap Buta Warna (38 gambar)</source>
        <translation>Full Color Blindness Test (38 plates)</translation>
    </message>
    <message>
        <source>Tanda – pada kolom Normal, Protan dan Deutan berarti penglihatan itu tidak melihat angka apa pun pada gambar tersebut. </source>
        <translation>A – in the Normal, Protan and Deutan columns means that this kind of vision sees no number on that plate. </translation>
    </message>
    <message>
        <source>Rincian Jawaban per Gambar</source>
        <translation>Answers Plate by Plate</translation>
    </message>
    <message>
        <source>Jawaban anda</source>
        <translation>Your answer</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Protan</source>
        <translation>Protan</translation>
    </message>
    <message>
        <source>Deutan</source>
        <translation>Deutan</translation>
    </message>
    <message>
        <source>Penilaian</source>
        <translation>Assessment</translation>
    </message>
    <message>
        <source>Senin</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Selasa</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Rabu</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Kamis</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Jumat</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Sabtu</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>Minggu</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>Januari</source>
        <translation>January</translation>
    </message>
    <message>
        <source>Februari</source>
        <translation>February</translation>
    </message>
    <message>
        <source>Maret</source>
        <translation>March</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>Mei</source>
        <translation>May</translation>
    </message>
    <message>
        <source>Juni</source>
        <translation>June</translation>
    </message>
    <message>
        <source>Juli</source>
        <translation>July</translation>
    </message>
    <message>
        <source>Agustus</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>Oktober</source>
        <translation>October</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>Desember</source>
        <translation>December</translation>
    </message>
    <message>
        <source>(tanggal tidak diketahui)</source>
        <translation>(date unknown)</translation>
    </message>
    <message>
        <source>%1, %2 %3 %4</source>
        <extracomment>Weekday, day, month, year.</extracomment>
        <translation>%1, %2 %3 %4</translation>
    </message>
    <message>
        <source>Laporan Hasil Tes Penglihatan Warna</source>
        <translation>Color Vision Test Report</translation>
    </message>
    <message>
        <source>(tanpa nama)</source>
        <translation>(no name)</translation>
    </message>
    <message>
        <source>Nama / label peserta</source>
        <translation>Name / label of the person</translation>
    </message>
    <message>
        <source>Tes</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Tanggal</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Waktu</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Catatan: tes ini adalah skrining penglihatan warna di layar komputer, bukan diagnosis. Warna layar, cahaya ruangan dan jarak pandang mempengaruhi hasilnya. Hasil yang menunjukkan gangguan sebaiknya dipastikan dengan pemeriksaan oleh dokter mata.</source>
        <translation>Note: this test is a color vision screening on a computer screen, not a diagnosis. The screen&apos;s colors, the room&apos;s light and the viewing distance affect its result. A result that shows a deficiency should be confirmed by an eye doctor.</translation>
    </message>
    <message>
        <source>(kosong)</source>
        <translation>(empty)</translation>
    </message>
    <message>
        <source>Kotak</source>
        <translation>Square</translation>
    </message>
    <message>
        <source>Segitiga</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>Lingkaran</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>Bintang</source>
        <translation>Star</translation>
    </message>
    <message>
        <source>Kapal</source>
        <translation>Ship</translation>
    </message>
    <message>
        <source>Mobil</source>
        <translation>Car</translation>
    </message>
    <message>
        <source>Balon</source>
        <translation>Balloon</translation>
    </message>
    <message>
        <source>Anjing</source>
        <translation>Dog</translation>
    </message>
    <message>
        <source>(tidak ada)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>pola buta warna</source>
        <translation>color-blind pattern</translation>
    </message>
    <message>
        <source>tidak cocok dengan pola mana pun</source>
        <translation>matches no pattern</translation>
    </message>
    <message>
        <source>selain Kapal</source>
        <translation>other than Ship</translation>
    </message>
    <message>
        <source>Tes Bangun Dua Dimensi (4 gambar)</source>
        <translation>Two-Dimensional Shapes Test (4 pictures)</translation>
    </message>
    <message>
        <source>Penglihatan normal</source>
        <translation>Normal vision</translation>
    </message>
    <message>
        <source>Penglihatan buta warna</source>
        <translation>Color-blind vision</translation>
    </message>
    <message>
        <source>Tes Penglihatan Warna</source>
        <translation>Color Vision Test</translation>
    </message>
    <message>
        <source>Halaman %1 dari %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>Hasil Tes</source>
        <translation>Test Result</translation>
    </message>
    <message>
        <source>Jenis Gangguan yang Disarankan</source>
        <translation>Suggested Kind of Deficiency</translation>
    </message>
    <message>
        <source>Peserta tes</source>
        <translation>Person tested</translation>
    </message>
    <message>
        <source>Pemeriksa</source>
        <translation>Examiner</translation>
    </message>
    <message>
        <source>%1: cannot be written (%2)</source>
        <translation>%1: cannot be written (%2)</translation>
    </message>
    <message>
        <source>%1: cannot be written (the PDF writer did not start)</source>
        <translation>%1: cannot be written (the PDF writer did not start)</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Gambar</source>
        <translation>Picture</translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>Simpan Laporan</source>
        <translation>Save Report</translation>
    </message>
    <message>
        <source>Dokumen PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Laporan tersimpan:</source>
        <translation>Report saved:</translation>
    </message>
    <message>
        <source>Laporan tidak dapat disimpan.</source>
        <translation>The report cannot be saved.</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message>
        <source>Picture %1 of %2</source>
        <translation>Picture %1 of %2</translation>
    </message>
    <message>
        <source>Plate %1 of %2</source>
        <translation>Plate %1 of %2</translation>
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
    <name>TestRecorder</name>
    <message>
        <source>Hasil tes ini tidak dapat disimpan ke catatan.</source>
        <translation>The result of this test cannot be saved in the record.</translation>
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
    <message>
        <source>cannot write %1: unknown picture format &quot;%2&quot; (known: %3)</source>
        <translation>cannot write %1: unknown picture format &quot;%2&quot; (known: %3)</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>cannot write %1: %2</translation>
    </message>
    <message>
        <source>no window named %1 (the windows are %2)</source>
        <translation>no window named %1 (the windows are %2)</translation>
    </message>
    <message>
        <source>standard output cannot be written</source>
        <translation>standard output cannot be written</translation>
    </message>
    <message>
        <source>the fonts Tahoma and MS Sans Serif are missing in %1 (install the Debian package %2)</source>
        <translation>the fonts Tahoma and MS Sans Serif are missing in %1 (install the Debian package %2)</translation>
    </message>
    <message>
        <source>Keep every completed test (when it started and ended, the test, the person, every answer, the verdict and the suggested kind) in the screening record &lt;FILE&gt;: an SQLite file, created when missing, or a PostgreSQL database given as postgresql://user@host[:port]/db. A record that is not Tintaro&apos;s, damaged, newer or not writable stops the program at start (exit 2).</source>
        <translation>Keep every completed test (when it started and ended, the test, the person, every answer, the verdict and the suggested kind) in the screening record &lt;FILE&gt;: an SQLite file, created when missing, or a PostgreSQL database given as postgresql://user@host[:port]/db. A record that is not Tintaro&apos;s, damaged, newer or not writable stops the program at start (exit 2).</translation>
    </message>
    <message>
        <source>With --record: the label of the person taking the tests.</source>
        <translation>With --record: the label of the person taking the tests.</translation>
    </message>
    <message>
        <source>Print the screening record &lt;FILE&gt; (a file or a postgresql:// address) as CSV, one row per test: started,test,person,verdict,type,answers; and exit.</source>
        <translation>Print the screening record &lt;FILE&gt; (a file or a postgresql:// address) as CSV, one row per test: started,test,person,verdict,type,answers; and exit.</translation>
    </message>
    <message>
        <source>With --history: write the report of row &lt;N&gt; (from 1) as the PDF file OUT.pdf instead.</source>
        <translation>With --history: write the report of row &lt;N&gt; (from 1) as the PDF file OUT.pdf instead.</translation>
    </message>
    <message>
        <source>With --screenshot: the picture file to write (OUT.png); with --report: the PDF file to write (OUT.pdf).</source>
        <translation>With --screenshot: the picture file to write (OUT.png); with --report: the PDF file to write (OUT.pdf).</translation>
    </message>
    <message>
        <source>%1 See tintaro --help.</source>
        <translation>%1 See tintaro --help.</translation>
    </message>
    <message>
        <source>--report N needs one OUT.pdf</source>
        <translation>--report N needs one OUT.pdf</translation>
    </message>
    <message>
        <source>--report needs --history FILE</source>
        <translation>--report needs --history FILE</translation>
    </message>
    <message>
        <source>--person needs --record FILE</source>
        <translation>--person needs --record FILE</translation>
    </message>
    <message>
        <source>--record shows the windows; it goes with neither --history nor --screenshot</source>
        <translation>--record shows the windows; it goes with neither --history nor --screenshot</translation>
    </message>
    <message>
        <source>--history and --screenshot are two different runs</source>
        <translation>--history and --screenshot are two different runs</translation>
    </message>
    <message>
        <source>warning: %1; using substitutes</source>
        <translation>warning: %1; using substitutes</translation>
    </message>
</context>
</TS>
