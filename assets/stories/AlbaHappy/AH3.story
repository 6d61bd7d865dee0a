page backdrop=rooms/room16 speaker=Premium3 term=Story_AlbaHappy_AH3
  figure premium3 cry x=0 y=-195 scale=1.15
  prop story/props/notes x=-165 y=50
  prop story/props/heart x=165 y=60 scale=0.8
