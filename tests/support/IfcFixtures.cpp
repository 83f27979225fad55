#include "support/IfcFixtures.h"

#include <QString>

QByteArray ifcBoxesFile()
{
    QByteArray data = "#1=IFCPROJECT('0YvctVUKr0kugbFTf53O9L',$,'Projet',$,$,$,$,(#4),#5);\n"
                      "#2=IFCCARTESIANPOINT((0.,0.,0.));\n"
                      "#3=IFCAXIS2PLACEMENT3D(#2,$,$);\n"
                      "#4=IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-05,#3,$);\n"
                      "#5=IFCUNITASSIGNMENT((#6));\n"
                      "#6=IFCSIUNIT(*,.LENGTHUNIT.,$,.METRE.);\n"
                      "#7=IFCLOCALPLACEMENT($,#3);\n"
                      "#8=IFCRECTANGLEPROFILEDEF(.AREA.,$,$,1.,1.);\n"
                      "#9=IFCDIRECTION((0.,0.,1.));\n"
                      "#10=IFCEXTRUDEDAREASOLID(#8,$,#9,1.);\n"
                      "#11=IFCSHAPEREPRESENTATION(#4,'Body','SweptSolid',(#10));\n"
                      "#12=IFCPRODUCTDEFINITIONSHAPE($,$,(#11));\n"
                      "#13=IFCBUILDINGSTOREY('1YvctVUKr0kugbFTf53O9L',$,'Niveau 0',$,$,#7,$,$,.ELEMENT.,0.);\n"
                      "#14=IFCRELCONTAINEDINSPATIALSTRUCTURE('2YvctVUKr0kugbFTf53O9L',$,$,$,"
                      "(#103,#113,#123,#133,#143),#13);\n";
    for (int k = 0; k < 5; ++k) {
        // For k = 3, line is 130: the point #130 lies at x = 6, the axes are #131, the placement
        // #132 and the box #133, "Box 3".
        const int line = 100 + 10 * k;
        // The digit put in for %6 keeps each identifier unique and at the 22 characters that IFC
        // requires.
        data += QString("#%1=IFCCARTESIANPOINT((%2.,0.,0.));\n"
                        "#%3=IFCAXIS2PLACEMENT3D(#%1,$,$);\n"
                        "#%4=IFCLOCALPLACEMENT(#7,#%3);\n"
                        "#%5=IFCBUILDINGELEMENTPROXY('3YvctVUKr0kugbFTf53O%6L',$,'Box %6',$,$,#%4,#12,$,$);\n")
                    .arg(line)
                    .arg(2 * k)
                    .arg(line + 1)
                    .arg(line + 2)
                    .arg(line + 3)
                    .arg(k)
                    .toUtf8();
    }
    return "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION(('ViewDefinition [CoordinationView]'),'2;1');\n"
           "FILE_NAME('boxes.ifc','2026-01-01T00:00:00',(''),(''),'','','');\nFILE_SCHEMA(('IFC4'));\nENDSEC;\n"
           "DATA;\n" +
           data + "ENDSEC;\nEND-ISO-10303-21;\n";
}
