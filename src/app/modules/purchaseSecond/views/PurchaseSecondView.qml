import Kovanta

PlaceholderPage {
    title: "Purchase Used"
}
