import QtQuick
import TavloPeer

// Cards like the kit's results page: two columns of pictures, each its own file, with a title and a price.
Window {
    width: 390
    height: 844
    visible: true
    color: "white"

    GridView {
        id: grid
        anchors.fill: parent
        cellWidth: width / 2
        cellHeight: 284
        model: cardCount
        boundsBehavior: Flickable.StopAtBounds

        delegate: Item {
            required property int index
            width: grid.cellWidth
            height: grid.cellHeight

            Rectangle {
                x: 8
                y: 2
                width: parent.width - 16
                height: 280
                radius: 12
                border.color: "#e3e3e3"

                Image {
                    id: photo
                    width: parent.width
                    height: 170
                    asynchronous: true
                    fillMode: Image.PreserveAspectCrop
                    sourceSize: Qt.size(width * Screen.devicePixelRatio, height * Screen.devicePixelRatio)
                    source: pictureFolder + "/" + cardCount + "-" + index + ".png"
                }
                RoundedCorners {
                    anchors.fill: photo
                    radius: 12
                }
                Text {
                    x: 10
                    y: 180
                    width: parent.width - 20
                    text: ["Roasted", "Creamy", "Spicy"][index % 3] + " tomato soup " + index
                    font.family: "Inter"
                    font.pixelSize: 15
                    font.weight: Font.DemiBold
                    elide: Text.ElideRight
                }
                Text {
                    x: 10
                    y: 240
                    text: (3 + index % 5) + ".50 € per person"
                    font.family: "Inter"
                    font.pixelSize: 13
                    color: "#5b6670"
                }
            }
        }
    }
}
