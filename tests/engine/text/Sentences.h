/*
 * A constant table pairs sample texts with the font names to show them in, for tests that loop
 * over the entries. The text tests also pick entries 0 and 7 by index, so inserting or reordering
 * entries changes what those tests measure.
 */
#pragma once

/// A sentence in each of the game's languages, and the font that the language picks.
inline constexpr struct Sentence {
    // Both point at string literals, which live as long as the program. The font must be a name
    // that the font library knows.
    const char *font, *text;
} kSentences[] = {
    {"Quicksand", "Drag each piece from the pouch to its place in the cosy little room!"},
    {"Quicksand", "¡Arrastra cada mueble de la bolsa a su sitio en la pequeña habitación!"},
    {"Quicksand", "Fais glisser chaque meuble du sac jusqu’à sa place, au cœur de la pièce\u00A0!"},
    {"Quicksand", "Arraste cada móvel da bolsa até a posição certa no cômodo!"},
    {"Comfortaa", "Перетащи каждую вещь из мешочка на её место в уютной комнате!"},
    {"ChineseSimplified", "把袋子里的每件家具拖到温馨小房间里合适的位置，直到全部摆好吧！"},
    {"ChineseTraditional", "把袋子裡的每件家具拖到溫馨小房間裡合適的位置，直到全部擺好吧！"},
    {"Japanese", "ポーチの家具をドラッグして、小さな部屋のぴったりの場所に置き直そう！"},
    {"Quicksand", "Zieh jedes Möbelstück aus dem Beutel an seinen Platz. Viel Spaß dabei!"},
    {"Quicksand", "Trascina ogni mobile dal sacchetto al suo posto: così è più bello!"},
    {"Korean", "주머니에서 가구를 하나씩 끌어다 아늑한 방의 제자리에 놓아 보세요!"},
    {"Quicksand", "Hãy kéo từng món đồ từ chiếc túi đến đúng chỗ trong căn phòng ấm cúng!"},
    {"Quicksand", "Seret setiap perabot dari uncang ke tempatnya di dalam bilik yang selesa!"},
    {"Thai", "ลากเฟอร์นิเจอร์แต่ละชิ้นจากกระเป๋าไปวางให้ถูกที่ในห้องเล็กที่น่าอยู่นี้กันเถอะ!"},
};
