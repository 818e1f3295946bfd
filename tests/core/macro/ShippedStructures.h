#pragma once
// Every structure the library ships, with its type and the code its template
// gives with the file's own member texts (before the pane's indentation).
#include <string>

namespace qm::test {

struct ShippedStructure {
    const char* name;
    char type;
    const char* code;
};

inline const ShippedStructure kShippedStructures[] = {
    {"If", '1', "if(A_A)\n{\nA_B;\n}\n"},
    {"If else", '2', "if(A_A)\n{\nA_B;\n}\nelse\n{\nA_C;\n}\n"},
    {"If else if", 'C', "if(A_A)\n{\nA_B;\n}\nelse if(A_C)\n{\nA_D;\n}\nelse\n{\nA_E;\n}\n"},
    {"If else if else if", 'D',
     "if(A_A)\n{\nA_B;\n}\nelse if(A_C)\n{\nA_D;\n}\nelse if(A_E)\n{\nA_F;\n}\nelse\n{\nA_G;\n}\n"},
    {"Switch", '3', "switch(choice)\n{\ncase 1:\nA_B;\nbreak;\ncase 2:\nA_D;\nbreak;\ndefault:\nA_E;\n}\n"},
    {"Switch 3 cases", '4',
     "switch(choice)\n{\ncase 1:\nA_B;\nbreak;\ncase 2:\nA_D;\nbreak;\ncase 3:\nA_F;\nbreak;\n"
     "default:\nA_G;\n}\n"},
    {"Switch 4 cases", '5',
     "switch(choice)\n{\ncase 1:\nA_B;\nbreak;\ncase 2:\nA_D;\nbreak;\ncase 3:\nA_F;\nbreak;\n"
     "case 4:\nA_H;\nbreak;\ndefault:\nA_I;\n}\n"},
    {"While", '6', "while(A_A)\n{\nA_B;\n}\n"},
    {"Do while", '8', "do\n{\nA_A;\n}\nwhile(A_B);\n"},
    {"For", 'A', "for(A_A; A_B; A_D)\n{\nA_C;\n}\n"},
    {"Conditional expression", 'E', "(A_A) ? (A_B) : (A_C);\n"},
};

}  // namespace qm::test
