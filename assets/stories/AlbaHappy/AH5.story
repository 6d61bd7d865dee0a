page backdrop=rooms/room16 speaker=Premium5 term=Story_AlbaHappy_AH5
  figure premium5 laugh x=-80 y=-190 scale=1.05
  figure drovik1 shocked x=155 y=-175 scale=0.7 flip
  prop story/props/sparkles x=-180 y=60 scale=0.7
